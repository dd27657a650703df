#include "engine/physics/Physics.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/physics/Collider.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           bool hitTriggers) {
  Scene* scene = SceneManager::Active();
  if (!scene || glm::length(direction) < 1e-9f) return std::nullopt;
  direction = glm::normalize(direction);
  std::optional<RaycastHit> nearest;
  for (Collider* collider : scene->FindComponents<Collider>()) {
    if (!collider->IsActiveAndEnabled() || (collider->isTrigger && !hitTriggers)) continue;
    const auto entry = IntersectRay(collider->Shape(), origin, direction);
    if (!entry || entry->distance > maxDistance) continue;
    if (nearest && nearest->distance <= entry->distance) continue;
    nearest =
        RaycastHit{collider, origin + direction * entry->distance, entry->normal, entry->distance};
  }
  return nearest;
}

}  // namespace engine
