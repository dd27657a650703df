#pragma once
// The levels window: a strip of level tiles paged left and right, opened and closed
// through its two channels. Paging wraps at both ends and is kept while the window is
// hidden; it starts at page 0 with every garage load, where the strip is authored.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/core/PopUp.h"

namespace engine {
class RectTransform;
}

namespace Korvane::Menu::LevelsWindow {

class LevelGUI;

class LevelsWindow : public PopUp {
 public:
  // `levelsPositionsX`: the strip's anchored x for each page, page 0 first.
  LevelsWindow(engine::RectTransform& levelsWindow, std::vector<LevelGUI*> levels,
               std::vector<float> levelsPositionsX = {35, -1186, -1800});

  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  void MoveLeft();
  void MoveRight();
  void SendFirstLevelButtonClicked();

  void Describe(nlohmann::json& out) const override;

 private:
  void ShowPage();

  [[maybe_unused]] std::vector<LevelGUI*> _levels;
  engine::RectTransform* _levelsWindow;
  std::vector<float> _levelsPositionsX;
  int _maxLevelIndex;
  int _levelIndex = 0;
};

}  // namespace Korvane::Menu::LevelsWindow
