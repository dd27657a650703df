#pragma once
// Something of a level the player's car must not hit (a cone, a barrier, a parked car,
// a wall). It tells the scene's level manager when a body starts touching it; the
// manager decides whether that was the player's car and whether the hit counts.
#include "engine/Component.h"

namespace vehicle {

class Obstacle : public engine::Component {
 public:
  // Obstacles of a level that share a group above 0 are parts of one (walls that meet
  // at a corner): a bump that touches two of them is one hit. 0 stands alone.
  int group = 0;

  void OnCollisionBegan(const engine::Contact& contact) override;
  void Describe(nlohmann::json& out) const override;
};

}  // namespace vehicle
