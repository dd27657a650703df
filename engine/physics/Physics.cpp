/*
 * Answers ray and box casts against the active scene's physics world, bringing that world in line
 * with the scene first.
 */
#include "engine/physics/Physics.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           bool hitTriggers, const Rigidbody* ignore) {
  Scene* scene = SceneManager::Active();
  // No active scene reads to the caller as a miss.
  if (!scene) return std::nullopt;
  // Scenery placed or moved since the last step is where its objects are now.
  PhysicsWorld& world = scene->Physics();
  world.SyncForQuery(*scene);
  return world.Raycast(origin, direction, maxDistance, hitTriggers, ignore);
}

std::optional<RaycastHit> Physics::BoxCast(const BoxSweep& sweep) {
  Scene* scene = SceneManager::Active();
  if (!scene) return std::nullopt;
  PhysicsWorld& world = scene->Physics();
  // Must come before the cast, which tests the solver's objects; returns early while stamps,
  // version and view still match.
  world.SyncForQuery(*scene);
  return world.BoxCast(sweep);
}

}  // namespace engine
