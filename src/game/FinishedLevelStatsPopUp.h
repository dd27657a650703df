#pragma once
// The statistics after a pass: dollars for the time left on the clock and for the hits
// avoided, read from the vehicle kit's labels, shown and paid once, when the panel first
// shows.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace engine {
class Label;
}

namespace Korvane::Game {

class FinishedLevelStatsPopUp : public engine::Component {
 public:
  static constexpr const char* MoneySymbol = "$";
  static constexpr int MaxTouches = 3;

  // `timeText` and `touchText` are the kit's current-time and hit-count labels.
  FinishedLevelStatsPopUp(engine::Label& timeText, engine::Label& timeMoneyText,
                          engine::Label& touchText, engine::Label& touchMoneyText,
                          engine::Label& totalMoneyText)
      : _timeText(&timeText),
        _timeMoneyText(&timeMoneyText),
        _touchText(&touchText),
        _touchMoneyText(&touchMoneyText),
        _totalMoneyText(&totalMoneyText) {}

  int MoneyMultiplier = 1;

  void BeforeFirstFrame() override;

  void SetTimeMoney();
  void SetTouchMoney();

  void Describe(nlohmann::json& out) const override;

 private:
  engine::Label* _timeText;
  engine::Label* _timeMoneyText;
  engine::Label* _touchText;
  engine::Label* _touchMoneyText;
  engine::Label* _totalMoneyText;
  int _totalMoney = 0;
};

}  // namespace Korvane::Game
