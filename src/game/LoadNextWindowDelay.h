#pragma once
// A timed hand-over between two panels: after a pause it hides its own panel and shows
// the next one in the same step. A panel hidden before then never hands over.
#include "engine/Component.h"

namespace Korvane::Game {

class LoadNextWindowDelay : public engine::Component {
 public:
  explicit LoadNextWindowDelay(engine::SceneObject* nextPopUp, int timeTiWait = 2)
      : _timeTiWait(timeTiWait), _nextPopUp(nextPopUp) {}

  void BeforeFirstFrame() override;

  engine::Routine LoadNextPopUp();

 private:
  int _timeTiWait;
  engine::SceneObject* _nextPopUp;
};

// Waits `seconds` of game time, then hides `own` and shows `next` (when there is one).
engine::Routine HandOver(int seconds, engine::SceneObject& own, engine::SceneObject* next);

}  // namespace Korvane::Game
