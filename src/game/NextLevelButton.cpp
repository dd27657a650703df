#include "src/game/NextLevelButton.h"

#include <algorithm>

#include "engine/Preferences.h"

namespace Korvane::Game {

// Indices 0 to 18 move on by one; a missing index is the first level, as the set-up reads
// it. An index at or past the last level, or one below the first, is brought back to a
// level that exists instead of leaving no level to play.
void NextLevelButton::IncreaseLevelIndex() {
  const int index = engine::Preferences::GetInt(LevelPrefsName, 0);
  const int next = index < MaxLevels - 1 ? index + 1 : MaxLevels - 1;
  engine::Preferences::SetInt(LevelPrefsName, std::max(next, 0));
}

}  // namespace Korvane::Game
