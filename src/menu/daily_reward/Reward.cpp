/*
 * Dresses a day tile for the state it was given: first the amount with its currency sign, then the
 * pictures and, for claimed and later days, a disabled button. The state is read once, in
 * BeforeFirstFrame, so a change made afterwards shows only if one of the behaviour methods is
 * called. A missing image or missing shared looks just skips that picture.
 */
#include "src/menu/daily_reward/Reward.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/menu/daily_reward/RewardData.h"

namespace Korvane::Menu::DailyReward {

void Reward::BeforeFirstFrame() {
  Initialize();
  switch (state) {
    case RewardState::Active:
      SetDefaultBehaviour();
      break;
    case RewardState::Current:
      SetCurrentBehaviour();
      break;
    case RewardState::Locked:
      SetLockedBehaviour();
      break;
  }
}

void Reward::Initialize() {
  BaseReward::Initialize();
  // An amount of 50 with the sign "$" reads "50$"; without shared looks it is the bare "50".
  if (_rewardText) {
    _rewardText->text =
        std::to_string(reward) + (_rewardData ? _rewardData->currencySign : std::string());
  }
}

// A claimed day pairs the default foreground with the locked background, which tells it apart from
// both other states.
void Reward::SetDefaultBehaviour() {
  SetDefaultForeground();
  SetLockedBackground();
  DisableButton();
}

void Reward::SetCurrentBehaviour() {
  SetDefaultForeground();
  SetDefaultBackground();
}

void Reward::SetLockedBehaviour() {
  SetLockedBackground();
  SetLockedForeground();
  DisableButton();
}

void Reward::SetDefaultForeground() {
  if (_foreground && _rewardData) _foreground->picture = _rewardData->defaultForeground;
}

void Reward::SetLockedForeground() {
  if (_foreground && _rewardData) _foreground->picture = _rewardData->lockedForeground;
}

void Reward::SetDefaultBackground() {
  if (_background && _rewardData) _background->picture = _rewardData->activeBackground;
}

void Reward::SetLockedBackground() {
  if (_background && _rewardData) _background->picture = _rewardData->lockedBackground;
}

void Reward::Describe(nlohmann::json& out) const {
  BaseReward::Describe(out);
  out["state"] = ToString(state);
}

const char* ToString(RewardState state) {
  switch (state) {
    case RewardState::Active:
      return "Active";
    case RewardState::Current:
      return "Current";
    case RewardState::Locked:
      return "Locked";
  }
  return "Unknown";
}

}  // namespace Korvane::Menu::DailyReward
