#include "src/game/LoadNextWindowDelay.h"

namespace Korvane::Game {

engine::Routine HandOver(int seconds, engine::SceneObject& own, engine::SceneObject* next) {
  co_await engine::WaitSeconds{static_cast<double>(seconds)};
  // Hiding stops this routine only once it returns, so the next panel is still shown.
  own.SetActive(false);
  if (next) next->SetActive(true);
}

void LoadNextWindowDelay::BeforeFirstFrame() {
  StartRoutine(LoadNextPopUp());
}

engine::Routine LoadNextWindowDelay::LoadNextPopUp() {
  return HandOver(_timeTiWait, Object(), _nextPopUp);
}

}  // namespace Korvane::Game
