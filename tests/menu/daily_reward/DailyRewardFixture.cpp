/*
 * Builds a small garage scene at a chosen device time and reads the outcome back from the stored
 * preferences. A test may first store an earlier claim, then calls Visit, which replaces the scene
 * and refreshes the tile, button and pop-up pointers, and then presses a button or reads a value.
 * Preferences carry over from one visit to the next while the scene does not, which is how a later
 * visit sees an earlier claim. The pointers are null before the first Visit, and those from an
 * earlier visit must not be kept.
 */
#include "menu/daily_reward/DailyRewardFixture.h"

#include <optional>

#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/menu/Currency.h"
#include "src/menu/daily_reward/BaseReward.h"
#include "src/menu/daily_reward/DailyReward.h"
#include "src/menu/daily_reward/Reward.h"
#include "src/menu/daily_reward/RewardData.h"
#include "src/menu/daily_reward/TakeReward.h"

namespace test {

using namespace Korvane::Menu::DailyReward;

engine::DateTime At(int year, int month, int day, int hour, int minute, int second) {
  const std::optional<engine::DateTime> value =
      engine::DateTime::FromParts(year, month, day, hour, minute, second);
  // An impossible date is reported as a failure but the test goes on with a default time, since a
  // gtest ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(value.has_value());
  return value.value_or(engine::DateTime());
}

engine::Culture CultureNamed(const std::string& name) {
  const std::optional<engine::Culture> culture = engine::Culture::FromName(name);
  EXPECT_TRUE(culture.has_value()) << name;
  return culture.value_or(engine::Culture::Invariant());
}

namespace {

const RewardData& Looks() {
  // Built once on first use and kept for the whole run, because every tile is given a pointer to
  // it.
  static const RewardData looks = [] {
    RewardData data("TestRewardLooks");
    data.defaultForeground = "coin";
    data.lockedForeground = "coin-grey";
    data.activeBackground = "tile-lit";
    data.lockedBackground = "tile-dim";
    data.currencySign = "$";
    return data;
  }();
  return looks;
}

}  // namespace

void DailyRewardFixture::SetUp() {
  SpineFixture::SetUp();
  engine::Culture::SetCurrent(engine::Culture::Invariant());
}

void DailyRewardFixture::TearDown() {
  // The base tears down first, while the test's clock and culture are still in force. Both are
  // global settings, so they are then put back for the tests that follow.
  SpineFixture::TearDown();
  engine::DeviceClock::Reset();
  engine::Culture::ResetCurrent();
}

void DailyRewardFixture::Visit(const engine::DateTime& now) {
  engine::Engine::Reset();
  // The time must be set before the load, since the pop-up decides during loading and its first
  // frame whether a reward is due.
  engine::DeviceClock::Set(now);
  Load("Garage", [this](engine::Scene& scene) {
    scene.CreateRoot("Wallet").AddComponent<Korvane::Menu::Currency>();
    engine::SceneObject& popup = scene.CreateRoot("DailyReward");
    std::vector<Reward*> tiles;
    for (int day = 0; day < kDays; ++day) {
      engine::SceneObject& tile = popup.AddChild("Day" + std::to_string(day + 1));
      auto& background = tile.AddComponent<engine::Image>();
      tileButtons_[day] = &tile.AddComponent<engine::Button>();
      auto& foreground = tile.AddChild("Icon").AddComponent<engine::Image>();
      auto& dayText = tile.AddChild("Day").AddComponent<engine::Label>();
      auto& rewardText = tile.AddChild("Amount").AddComponent<engine::Label>();
      tiles_[day] = &tile.AddComponent<Reward>(100 * (day + 1), &Looks(), &foreground, &background,
                                               &dayText, &rewardText);
      tiles.push_back(tiles_[day]);
    }
    engine::SceneObject& take = popup.AddChild("TakeReward");
    takeButton_ = &take.AddComponent<engine::Button>();
    // The 50 differs from every tile's amount, so a test can tell whether the current tile's
    // reward has replaced it.
    take_ = &take.AddComponent<BaseReward>(50);
    take.AddComponent<Korvane::Menu::DailyReward::TakeReward>();
    popup_ = &popup.AddComponent<DailyReward>(tiles, take_);
  });
  Frames(1);
}

void DailyRewardFixture::TakeReward() {
  // Going through the button means that a press on a disabled one claims nothing, just as on the
  // screen.
  takeButton_->Click();
}

bool DailyRewardFixture::PopupShown() const {
  return popup_->Object().ActiveInHierarchy();
}

int DailyRewardFixture::Streak() const {
  return engine::Preferences::GetInt(DailyReward::StreakPrefName, 0);
}

int DailyRewardFixture::Dollars() const {
  return engine::Preferences::GetInt(Korvane::Menu::Currency::DollarsPref, 0);
}

std::string DailyRewardFixture::StoredClaimTime() const {
  return engine::Preferences::GetText(DailyReward::LastTimePrefName, "");
}

void DailyRewardFixture::StoreClaim(const engine::DateTime& time, int streak,
                                    const engine::Culture& culture) {
  // Writes in the given culture's form, not the current one, so a test can imitate a claim made
  // under another language. It must come before Visit to have an effect.
  engine::Preferences::SetText(DailyReward::LastTimePrefName, engine::Format(time, culture));
  engine::Preferences::SetInt(DailyReward::StreakPrefName, streak);
}

}  // namespace test
