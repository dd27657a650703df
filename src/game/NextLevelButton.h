#pragma once
// The next-level button: advances the stored level index, so the city scene loaded next
// plays the following level. After the last level it stays on the last level, so the
// index always names a level.
#include "engine/Component.h"

namespace Korvane::Game {

class NextLevelButton : public engine::Component {
 public:
  static constexpr const char* LevelPrefsName = "LevelID";
  static constexpr int MaxLevels = 20;

  void IncreaseLevelIndex();
};

}  // namespace Korvane::Game
