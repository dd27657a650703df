#pragma once
// Where a daily-reward tile stands in the current streak.
namespace Korvane::Menu::DailyReward {

enum class RewardState {
  Active = 0,   // a day of the streak already claimed
  Current = 1,  // the day that can be claimed now
  Locked = 2,   // a later day
};

}  // namespace Korvane::Menu::DailyReward
