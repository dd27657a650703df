#pragma once
// The free drive's finish line: a car that drives into its trigger volume gets the finish
// window shown and its engine power set to 0, so it rolls out and cannot speed up again.
#include "engine/Component.h"

namespace Korvane::Game {

class Finish : public engine::Component {
 public:
  explicit Finish(engine::SceneObject& finishWindow) : _finishWindow(&finishWindow) {}

  void OnTriggerEntered(engine::Collider& other) override;

 private:
  engine::SceneObject* _finishWindow;
};

}  // namespace Korvane::Game
