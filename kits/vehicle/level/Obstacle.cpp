/*
 * Forwards the start of a collision to the scene's level manager, passing the obstacle along;
 * without a scene or a manager the contact is dropped silently.
 */
#include "kits/vehicle/level/Obstacle.h"

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "engine/physics/Contact.h"
#include "kits/vehicle/level/LevelManager.h"

namespace vehicle {

void Obstacle::OnCollisionBegan(const engine::Contact& contact) {
  engine::Scene* scene = Object().GetScene();
  if (!scene) return;
  if (LevelManager* manager = scene->FindComponent<LevelManager>())
    manager->OnObstacleHit(*this, contact);
}

void Obstacle::Describe(nlohmann::json& out) const {
  out["group"] = group;
}

}  // namespace vehicle
