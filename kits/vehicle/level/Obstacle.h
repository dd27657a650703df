#pragma once
// Something of a level the player's car must not hit (a cone, a barrier, a parked car,
// a wall). It tells the scene's level manager when a body starts touching it; the
// manager decides whether that was the player's car and whether the hit counts.
#include "engine/Component.h"

namespace vehicle {

class Obstacle : public engine::Component {
 public:
  void OnCollisionBegan(const engine::Contact& contact) override;
};

}  // namespace vehicle
