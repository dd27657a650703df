#pragma once
// The looks every level tile shares.
#include <string>
#include <utility>

#include "engine/Assets.h"
#include "engine/Color.h"

namespace Korvane::Menu::LevelsWindow {

class LevelGUIData : public engine::Asset {
 public:
  explicit LevelGUIData(std::string name) : engine::Asset(std::move(name)) {}

  std::string defaultForeground;
  std::string lockedForeground;
  std::string background;      // authored with the looks; the tiles do not read it
  engine::Color defaultColor;  // authored with the looks; the tiles do not read it
  engine::Color lockedColor;   // the level number of a locked tile
  std::string textInProgress = "---";
  std::string activeStar;
  std::string disabledStar;
};

}  // namespace Korvane::Menu::LevelsWindow
