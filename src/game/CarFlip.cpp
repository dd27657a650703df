#include "src/game/CarFlip.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "src/menu/tuning/CarLoad.h"

namespace Korvane::Game {

void CarFlip::Flip() {
  // The car-appearance component sits on the root of the player's car, the only car here.
  const CarLoad* car = Object().GetScene()->FindComponent<CarLoad>();
  if (!car) {
    engine::Log::Warning("CarFlip: the scene has no player's car to flip");
    return;
  }
  engine::Transform& transform = car->GetTransform();
  const float overturn = glm::dot(transform.Up(), engine::Vec3(0, -1, 0));
  if (overturn <= _flipMagnitude) return;
  const engine::Quat upright{1, 0, 0, 0};
  // Through the body, so the physics holds the new pose and the car stops tumbling.
  if (auto* body = car->GetComponent<engine::Rigidbody>())
    body->PlaceAtRest(transform.Position(), upright);
  else
    transform.SetRotation(upright);
}

void CarFlip::Describe(nlohmann::json& out) const {
  out["flipMagnitude"] = _flipMagnitude;
}

}  // namespace Korvane::Game
