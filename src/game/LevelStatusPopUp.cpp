#include "src/game/LevelStatusPopUp.h"

#include "engine/Preferences.h"
#include "src/core/AnalyticsEvents.h"
#include "src/game/LoadNextWindowDelay.h"

namespace Korvane::Game {

using Analytics::AnalyticsEvents;
using Analytics::MultipleEventButtons;

void LevelStatusPopUp::BeforeFirstFrame() {
  SendLevelCompletedEvent();
  StartRoutine(LoadNextPopUp());
}

// Analytics count levels from 1; the stored index counts from 0 and is 0 when missing, the
// level the set-up plays then.
void LevelStatusPopUp::SendLevelCompletedEvent() {
  const int level = engine::Preferences::GetInt(LevelPrefsName, 0) + 1;
  AnalyticsEvents::SendMultipleEventButtonClicked(level, MultipleEventButtons::LevelCompleted);
}

engine::Routine LevelStatusPopUp::LoadNextPopUp() {
  return HandOver(_timeTiWait, Object(), _nextPopUp);
}

}  // namespace Korvane::Game
