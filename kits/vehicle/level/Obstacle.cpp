#include "kits/vehicle/level/Obstacle.h"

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

}  // namespace vehicle
