#pragma once
// The reward after a pass: the touch money once more, which a rewarded advertisement can
// double. The doubling is paid in two halves: the advertisement pays the single reward
// when watched (the ad controller does that), and leaving the pop-up pays it again.
// Leaving pays once, whichever leaving buttons are pressed and however often.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace engine {
class Label;
}

namespace Korvane::Game {

class RewardPopUp : public engine::Component {
 public:
  static constexpr const char* LevelPrefsName = "LevelID";
  static constexpr const char* MoneySymbol = "$";
  static constexpr int FullReward = 300;
  static constexpr int TouchPenalty = 100;

  // `touchText` is a hit-count label of the kit; `rewardButtons` the group that offers
  // the doubling.
  RewardPopUp(engine::Label& touchText, engine::Label& touchMoneyText,
              engine::SceneObject& rewardButtons)
      : _touchText(&touchText), _touchMoneyText(&touchMoneyText), _rewardButtons(&rewardButtons) {}

  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  void SetTouchMoney(int multiplier);
  void PlayDoubleAdd();
  void DoubleMoney();
  void SkipDoubleReward();
  void ContinueRacing();
  void SendMoney();

  void Describe(nlohmann::json& out) const override;

 private:
  engine::Label* _touchText;
  engine::Label* _touchMoneyText;
  engine::SceneObject* _rewardButtons;
  int _totalMoney = 0;
  int _currentLevel = 0;
  bool _paid = false;
};

}  // namespace Korvane::Game
