#pragma once
// One day tile of the daily-reward pop-up. The pop-up sets its state before the tile
// starts; starting shows the amount and the looks of that state. Like the take button it
// can claim for itself while its button is interactable.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "src/menu/daily_reward/BaseReward.h"
#include "src/menu/daily_reward/RewardState.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Korvane::Menu::DailyReward {

class RewardData;

class Reward : public BaseReward {
 public:
  // `dayText` is authored and never written; `rewardText` shows the amount.
  Reward(std::int32_t amount, const RewardData* rewardData, engine::Image* foreground,
         engine::Image* background, engine::Label* dayText, engine::Label* rewardText)
      : BaseReward(amount),
        _rewardData(rewardData),
        _foreground(foreground),
        _background(background),
        _dayText(dayText),
        _rewardText(rewardText) {}

  RewardState state = RewardState::Active;

  void BeforeFirstFrame() override;
  void Initialize() override;

  void SetDefaultBehaviour();
  void SetCurrentBehaviour();
  void SetLockedBehaviour();
  void SetDefaultForeground();
  void SetLockedForeground();
  void SetDefaultBackground();
  void SetLockedBackground();

  void Describe(nlohmann::json& out) const override;

 private:
  const RewardData* _rewardData;
  engine::Image* _foreground;
  engine::Image* _background;
  [[maybe_unused]] engine::Label* _dayText;
  engine::Label* _rewardText;
};

// "Active", "Current" or "Locked".
const char* ToString(RewardState state);

}  // namespace Korvane::Menu::DailyReward
