#pragma once
// One tile of the levels window. Before its first frame it works out from the saved
// level results whether its level is completed, reachable or locked, shows the number,
// the stars and the best time, and, unless locked, makes its button start the level.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "src/menu/levels_window/LevelGUIState.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Korvane::Menu::LevelsWindow {

class LevelGUIData;

class LevelGUI : public engine::Component {
 public:
  static constexpr const char* LevelStar = "Star";
  static constexpr const char* CompletedKey = "Completed";
  static constexpr const char* MinutesKey = "Minutes";
  static constexpr const char* SecondsKey = "Seconds";
  static constexpr const char* LevelPrefsName = "LevelID";
  static constexpr const char* SendLevelsLog = "Send Levels";

  // `stars` in the order they light up. The tile's object carries the button pressed.
  LevelGUI(const LevelGUIData& levelGUIData, engine::Image& foreground, engine::Label& levelText,
           engine::Label& timeText, std::vector<engine::Image*> stars)
      : _levelGUIData(&levelGUIData),
        _foreground(&foreground),
        _levelText(&levelText),
        _timeText(&timeText),
        _stars(std::move(stars)) {}

  int level = 1;  // one-based
  LevelGUIState state = LevelGUIState::InProgress;

  void BeforeFirstFrame() override;
  void Initialize();

  void SetStars();
  void SetActiveForeground();
  void SetLockedForeground();
  void SetCompletedTime();
  void SetInProgressTime();
  void SetLockedTime();
  void SetLockedLevelName();
  void SetCompletedBehaviour();
  void SetInProgressBehaviour();
  void SetLockedBehaviour();

  void Describe(nlohmann::json& out) const override;

 private:
  void LoadLevel();

  const LevelGUIData* _levelGUIData;
  engine::Image* _foreground;
  engine::Label* _levelText;
  engine::Label* _timeText;
  std::vector<engine::Image*> _stars;
};

}  // namespace Korvane::Menu::LevelsWindow
