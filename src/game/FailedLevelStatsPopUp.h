#pragma once
// The statistics after a failure: the row of the cause turns red. Fewer than three hits
// mean the clock ran out ("00:00"); three or more mean the hits ended the level, and the
// time row shows the level's saved best time instead.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Korvane::Game {

class FailedLevelStatsPopUp : public engine::Component {
 public:
  static constexpr const char* LevelPrefsName = "LevelID";
  static constexpr const char* MinutesKey = "Minutes";
  static constexpr const char* SecondsKey = "Seconds";
  static constexpr const char* TimeOutText = "00:00";
  static constexpr int MaxTouches = 3;

  // `touchText` is a hit-count label of the kit; `timeText` is this panel's own.
  FailedLevelStatsPopUp(engine::Label& timeText, std::vector<engine::Label*> timeRelatedText,
                        engine::Image& timeFrame, engine::Label& touchText,
                        std::vector<engine::Label*> touchRelatedText, engine::Image& touchFrame)
      : _timeText(&timeText),
        _timeRelatedText(std::move(timeRelatedText)),
        _timeFrame(&timeFrame),
        _touchText(&touchText),
        _touchRelatedText(std::move(touchRelatedText)),
        _touchFrame(&touchFrame) {}

  void BeforeFirstFrame() override;

  void SetTime();
  void SetTouch();

  void Describe(nlohmann::json& out) const override;

 private:
  engine::Label* _timeText;
  std::vector<engine::Label*> _timeRelatedText;
  engine::Image* _timeFrame;
  engine::Label* _touchText;
  std::vector<engine::Label*> _touchRelatedText;
  engine::Image* _touchFrame;
  int _collisions = 0;
};

}  // namespace Korvane::Game
