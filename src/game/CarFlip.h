#pragma once
// The flip button's logic: puts an overturned player's car back on its wheels where it
// lies. `_flipMagnitude` is how far over the car must be: the dot product of its up
// direction with the world's down direction must exceed it (-1 upright, 0 on its side,
// 1 on its roof).
#include "engine/Component.h"

namespace Korvane::Game {

class CarFlip : public engine::Component {
 public:
  explicit CarFlip(float flipMagnitude) : _flipMagnitude(flipMagnitude) {}

  // Bound to the flip button.
  void Flip();

  void Describe(nlohmann::json& out) const override;

 private:
  float _flipMagnitude;
};

}  // namespace Korvane::Game
