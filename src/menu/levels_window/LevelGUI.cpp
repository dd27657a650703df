/*
 * Builds a level tile from the saved results: Initialize settles the state, number, stars and
 * click listener, then the behaviour for that state sets the foreground and the time text.
 * Everything is read once before the first frame, so results saved later do not show on an
 * existing tile. Tiles count levels from 1 while every saved key counts from 0, hence the
 * subtractions throughout.
 */
#include "src/menu/levels_window/LevelGUI.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/core/FloatText.h"
#include "src/core/SceneEvents.h"
#include "src/menu/levels_window/LevelGUIData.h"

namespace Korvane::Menu::LevelsWindow {

using engine::Preferences;

namespace {

// A per-level key: the prefix and the zero-based level index.
std::string LevelKey(const char* prefix, int index) {
  return prefix + std::to_string(index);
}

}  // namespace

void LevelGUI::BeforeFirstFrame() {
  Initialize();
  switch (state) {
    case LevelGUIState::Completed:
      SetCompletedBehaviour();
      break;
    case LevelGUIState::InProgress:
      SetInProgressBehaviour();
      break;
    case LevelGUIState::Locked:
      SetLockedBehaviour();
      break;
  }
}

// Only the completion keys' existence counts. The lock test runs last on purpose: a level
// whose predecessor was never passed stays locked even if its own key exists.
void LevelGUI::Initialize() {
  // Level 3 looks up "Completed2" for itself and, on the next line, "Completed1" for its
  // predecessor. With neither test hitting, the state keeps the value it had.
  if (Preferences::HasKey(LevelKey(CompletedKey, level - 1))) state = LevelGUIState::Completed;
  // Level 1 has no predecessor, so it is exempt and can always be started.
  if (level != 1 && !Preferences::HasKey(LevelKey(CompletedKey, level - 2)))
    state = LevelGUIState::Locked;
  _levelText->text = std::to_string(level);
  SetStars();
  // A locked tile leaves before the listener is added, so a click on it never reaches LoadLevel.
  if (state == LevelGUIState::Locked) return;

  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Warning("LevelGUI on '" + Object().Path() +
                         "' has no Button on its object; the level cannot be started");
    return;
  }
  button->AddClickListener([this] { LoadLevel(); });
}

// With 2 saved stars, positions 0 and 1 get the active picture and the rest the disabled one; an
// unsaved level counts as 0 stars.
void LevelGUI::SetStars() {
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    const int earned = Preferences::GetInt(LevelKey(LevelStar, level - 1), 0);
    _stars[i]->picture =
        static_cast<int>(i) < earned ? _levelGUIData->activeStar : _levelGUIData->disabledStar;
  }
}

void LevelGUI::SetActiveForeground() {
  _foreground->picture = _levelGUIData->defaultForeground;
}

void LevelGUI::SetLockedForeground() {
  _foreground->picture = _levelGUIData->lockedForeground;
}

// The best time left on the level's clock, minutes as saved and whole seconds.
void LevelGUI::SetCompletedTime() {
  const std::string minutesKey = LevelKey(MinutesKey, level - 1);
  const std::string secondsKey = LevelKey(SecondsKey, level - 1);
  // One key is enough to show a time, the absent half reading as 0; only when both are missing
  // does a completed level fall back to the in-progress text.
  if (!Preferences::HasKey(minutesKey) && !Preferences::HasKey(secondsKey)) {
    SetInProgressTime();
    return;
  }
  const float minutes = Preferences::GetFloat(minutesKey, 0);
  const float seconds = Preferences::GetFloat(secondsKey, 0);
  // The cast drops the fraction instead of rounding: 42.9 seconds shows as 42.
  _timeText->text = GeneralFloatText(minutes) + ":" + std::to_string(static_cast<int>(seconds));
}

void LevelGUI::SetInProgressTime() {
  _timeText->text = _levelGUIData->textInProgress;
}

// Hides the label's whole object, and no other method here shows it again.
void LevelGUI::SetLockedTime() {
  _timeText->Object().SetActive(false);
}

void LevelGUI::SetLockedLevelName() {
  _levelText->color = _levelGUIData->lockedColor;
}

void LevelGUI::SetCompletedBehaviour() {
  SetActiveForeground();
  SetCompletedTime();
}

void LevelGUI::SetInProgressBehaviour() {
  SetActiveForeground();
  SetInProgressTime();
}

void LevelGUI::SetLockedBehaviour() {
  SetLockedForeground();
  SetLockedTime();
  SetLockedLevelName();
}

// The index is stored before the event goes out, so whoever reacts to it can already read the
// chosen level; level 3 stores 2.
void LevelGUI::LoadLevel() {
  Preferences::SetInt(LevelPrefsName, level - 1);
  engine::Log::Info(SendLevelsLog);
  SceneEvents::SendLoadLevels();
}

void LevelGUI::Describe(nlohmann::json& out) const {
  Component::Describe(out);
  out["level"] = level;
  out["state"] = ToString(state);
}

const char* ToString(LevelGUIState state) {
  switch (state) {
    case LevelGUIState::Completed:
      return "Completed";
    case LevelGUIState::InProgress:
      return "InProgress";
    case LevelGUIState::Locked:
      return "Locked";
  }
  return "Unknown";
}

}  // namespace Korvane::Menu::LevelsWindow
