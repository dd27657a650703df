#pragma once
// The buttons and results the analytics reporter tells apart.
namespace Korvane::Analytics {

enum class SingleEventButtons {
  Drive = 0,
  Customization = 1,
  Upgrade = 2,
  Levels = 3,
  FreeMode = 4,
  FirstLevel = 5,
};

enum class MultipleEventButtons {
  LevelCompleted = 0,
  DoubleMoney = 1,
  NoThanks = 2,
  ContinueRace = 3,
};

}  // namespace Korvane::Analytics
