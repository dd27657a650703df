#include "src/game/RewardPopUp.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Preferences.h"
#include "engine/ui/Label.h"
#include "src/core/AdsEvents.h"
#include "src/core/AnalyticsEvents.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/game/ResultLabels.h"

namespace Korvane::Game {

using Analytics::AnalyticsEvents;
using Analytics::MultipleEventButtons;

void RewardPopUp::BeforeFirstFrame() {
  Menu::MenuUIEvents::OnFreeRewardFinished.Subscribe(this, &RewardPopUp::DoubleMoney);
  // 0 when missing, the level the set-up plays then.
  _currentLevel = engine::Preferences::GetInt(LevelPrefsName, 0) + 1;
  SetTouchMoney(1);
}

void RewardPopUp::OnDestroyed() {
  Menu::MenuUIEvents::OnFreeRewardFinished.Unsubscribe(this, &RewardPopUp::DoubleMoney);
}

// A hit label that holds no number pays the full reward. The amount kept is the single
// reward whatever the label shows.
void RewardPopUp::SetTouchMoney(int multiplier) {
  std::int64_t base = FullReward;
  if (const auto hits = ParseWholeNumber(_touchText->text))
    base = FullReward - std::int64_t{*hits} * TouchPenalty;
  _touchMoneyText->text = std::to_string(ClampDollars(base * multiplier)) + MoneySymbol;
  _totalMoney = ClampDollars(base);
}

void RewardPopUp::PlayDoubleAdd() {
  AdsEvents::SendShowRewardedButtonClicked(_totalMoney);
  AnalyticsEvents::SendMultipleEventButtonClicked(_currentLevel, MultipleEventButtons::DoubleMoney);
}

// The advertisement has paid the first half; only leaving is left to do.
void RewardPopUp::DoubleMoney() {
  SetTouchMoney(2);
  _rewardButtons->SetActive(false);
}

void RewardPopUp::SkipDoubleReward() {
  AnalyticsEvents::SendMultipleEventButtonClicked(_currentLevel, MultipleEventButtons::NoThanks);
  SendMoney();
}

void RewardPopUp::ContinueRacing() {
  AnalyticsEvents::SendMultipleEventButtonClicked(_currentLevel,
                                                  MultipleEventButtons::ContinueRace);
  SendMoney();
}

// Several leaving buttons may be pressed before the scene changes; the reward is one.
void RewardPopUp::SendMoney() {
  if (_paid) return;
  _paid = true;
  Menu::CurrencyEvents::SendDollarsAdded(_totalMoney);
}

void RewardPopUp::Describe(nlohmann::json& out) const {
  out["totalMoney"] = _totalMoney;
  out["currentLevel"] = _currentLevel;
  out["paid"] = _paid;
}

}  // namespace Korvane::Game
