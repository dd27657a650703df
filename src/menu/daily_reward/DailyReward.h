#pragma once
// The garage's daily-reward pop-up. When the garage loads it decides from the stored claim
// time and streak whether today's reward was taken, whether the streak lives on, and which
// tile is the current day. Every window is measured from the exact moment of the last
// claim: a claim is possible again one day later, the streak survives for two days.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/services/DateTime.h"

namespace Korvane::Menu::DailyReward {

class BaseReward;
class Reward;

class DailyReward : public engine::Component {
 public:
  static constexpr const char* LastTimePrefName = "DailyRewardLastClaimTime";
  static constexpr const char* StreakPrefName = "DailyRewardStreak";
  // The highest streak that survives the opening check; one more day is claimable at
  // that streak, so a streak runs over seven days.
  static constexpr int MaxStreakDays = 6;
  static constexpr int ClaimCooldownDays = 1;
  static constexpr int ClaimDeadlineDays = 2;

  // `rewards`: the day tiles, day 1 first.
  DailyReward(std::vector<Reward*> rewards, BaseReward* takeButton)
      : _rewards(std::move(rewards)), _takeButton(takeButton) {}

  void OnCreated() override;

  void CheckPopupState();
  void CheckStreak();
  void UpdateRewardsState();

  bool IsClaimed() const;
  // (the last claim, true), or (the largest date-time, false) before the first claim. A
  // stored time that no supported form reads counts as a claim exactly one cooldown ago:
  // the reward is offered now and the streak is kept.
  std::pair<engine::DateTime, bool> GetLastClaimTime() const;
  // The stored text; nothing when it is missing or empty.
  std::optional<std::string> GetLastClaimTimePref() const;
  // Nothing when no supported culture's form reads the text (see ClaimTimeText.h).
  std::optional<engine::DateTime> GetTime(std::string_view text) const;

  void HidePopup();

 private:
  std::int32_t _currentStreak() const;
  void _currentStreak(std::int32_t value);

  std::vector<Reward*> _rewards;
  BaseReward* _takeButton;
};

}  // namespace Korvane::Menu::DailyReward
