#pragma once
// What a level tile shows: a passed level, a reachable one not passed yet, or a locked one.
namespace Korvane::Menu::LevelsWindow {

enum class LevelGUIState {
  Completed = 0,
  InProgress = 1,
  Locked = 2,
};

// "Completed", "InProgress" or "Locked".
const char* ToString(LevelGUIState state);

}  // namespace Korvane::Menu::LevelsWindow
