#pragma once
// A garage with a wallet and the daily-reward pop-up: seven tiles paying 100, 200, ... 700
// dollars and a take button. Each Visit loads it afresh at a given device time.
#include <array>
#include <string>

#include "core/SpineFixture.h"
#include "engine/services/Culture.h"
#include "engine/services/DateTime.h"
#include "engine/services/DeviceClock.h"

namespace engine {
class Button;
}

namespace Korvane::Menu::DailyReward {
class BaseReward;
class DailyReward;
class Reward;
class RewardData;
}  // namespace Korvane::Menu::DailyReward

namespace test {

engine::DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
engine::Culture CultureNamed(const std::string& name);

class DailyRewardFixture : public SpineFixture {
 protected:
  static constexpr int kDays = 7;

  void SetUp() override;
  void TearDown() override;

  // Loads the garage at `now` and runs its first frame.
  void Visit(const engine::DateTime& now);
  // Claims with the take button, as a press does.
  void TakeReward();

  bool PopupShown() const;
  int Streak() const;
  int Dollars() const;
  std::string StoredClaimTime() const;
  // Stores a claim made at `time` by a visit under `culture`, with the streak it left.
  void StoreClaim(const engine::DateTime& time, int streak, const engine::Culture& culture);

  Korvane::Menu::DailyReward::DailyReward* popup_ = nullptr;
  Korvane::Menu::DailyReward::BaseReward* take_ = nullptr;
  engine::Button* takeButton_ = nullptr;
  std::array<Korvane::Menu::DailyReward::Reward*, kDays> tiles_{};
  std::array<engine::Button*, kDays> tileButtons_{};
};

}  // namespace test
