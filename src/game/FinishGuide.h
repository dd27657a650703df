#pragma once
// An arrow that floats over the player's car and points the way to the finish line of the
// free drive, level with the ground, so the player can follow it through the streets. It
// sits on its own object, whose children (the arrow's shape, its tip along the object's
// forward axis) it carries along; with no car in the scene it stays where it is.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {
class Transform;
}

namespace Korvane::Game {

class FinishGuide : public engine::Component {
 public:
  explicit FinishGuide(engine::Transform* finish) : _finish(finish) {}

  float height = 2.2f;  // metres above the car's origin, clear of its roof
  float tilt = 0.7f;    // the rise of the tip per metre along, for a way straight ahead

  void OnFrame() override;

 private:
  engine::Transform* _finish;
};

}  // namespace Korvane::Game
