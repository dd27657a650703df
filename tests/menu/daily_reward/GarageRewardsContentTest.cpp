// The garage's reward controls as the player reaches them: clicks at the centre of a
// control, through the pointer cast, in a scene built by the garage's rewards builder.
#include "content/garage/Rewards.h"

#include <gtest/gtest.h>

#include <string>

#include "content/common/Ui.h"
#include "core/SpineFixture.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/services/DeviceClock.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerCast.h"
#include "kits/ads/AdEventPump.h"
#include "kits/ads/MediationManager.h"
#include "menu/daily_reward/DailyRewardFixture.h"
#include "src/ads/AdInitializator.h"
#include "src/menu/Currency.h"
#include "src/menu/daily_reward/TakeReward.h"

namespace test {
namespace {

// Clicks through the garage's reward popups in a scene made of a canvas, the ad components, the
// wallet and whatever the rewards builder adds. LoadGarage fixes the device clock and builds the
// scene, Click turns an object's name into a press and a release, and the small readers report
// what the scene shows or what the preferences hold. Preferences carry the money and the claim
// history between a test and the scene, so an earlier claim has to be written before LoadGarage
// runs.
class GarageRewardsContentTest : public SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    // The mediation manager is reached through a static accessor, so it can outlast a scene.
    // Resetting it before and after a test keeps one test's advertisement out of the next.
    adkit::MediationManager::ResetForTests();
    engine::Culture::SetCurrent(engine::Culture::Invariant());
  }
  void TearDown() override {
    SpineFixture::TearDown();
    adkit::MediationManager::ResetForTests();
    engine::DeviceClock::Reset();
    engine::Culture::ResetCurrent();
  }

  void LoadGarage(const engine::DateTime& now) {
    engine::Engine::Reset();
    // The clock is set before the scene is built, so the components created by Load find this time
    // from the start.
    engine::DeviceClock::Set(now);
    Load("Garage", [](engine::Scene& scene) {
      engine::SceneObject& canvas = content::AddCanvas(scene);
      engine::SceneObject& system = scene.CreateRoot("System");
      system.AddComponent<Korvane::Ads::AdInitializator>();
      system.AddComponent<adkit::AdEventPump>();
      scene.CreateRoot("Wallet").AddComponent<Korvane::Menu::Currency>();
      content::BuildGarageRewards(scene, canvas);
    });
    Frames(1);
  }

  // A missing object is recorded as a failure, and the first root stands in for it so that the
  // returned reference stays valid and the test can go on.
  engine::SceneObject& Named(const std::string& name) const {
    engine::SceneObject* object = engine::SceneManager::Active()->Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? *object : *engine::SceneManager::Active()->Roots().front();
  }
  bool Shown(const std::string& name) const { return Named(name).ActiveInHierarchy(); }
  std::string Text(const std::string& name) const {
    const auto* label = Named(name).GetComponent<engine::Label>();
    // The placeholder makes a missing label readable in a failed comparison, but std::stoi throws
    // on it.
    return label ? label->text : "(no label)";
  }
  bool Interactable(const std::string& name) const {
    const auto* button = Named(name).GetComponent<engine::Button>();
    return button && button->interactable;
  }
  int Dollars() const {
    return engine::Preferences::GetInt(Korvane::Menu::Currency::DollarsPref, 0);
  }

  // A press in one frame and the release in the next, at the centre of the control.
  void Click(const std::string& name) {
    const auto rect = engine::ScreenRectOf(Named(name));
    // A failed ASSERT returns from Click alone, so the calling test carries on without the press.
    ASSERT_TRUE(rect.has_value()) << name;
    engine::Input::MovePointer(rect->Center());
    engine::Input::PressPointer();
    Frames(1);
    engine::Input::ReleasePointer();
    Frames(1);
  }
};

TEST_F(GarageRewardsContentTest, AFirstVisitShowsSevenRisingDaysAndTheTakeButtonPaysDayOne) {
  LoadGarage(At(2026, 12, 23, 10, 0, 0));
  ASSERT_TRUE(Shown("DailyReward"));
  int previous = 0;
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    const std::string tile = "Day" + std::to_string(day);
    // std::stoi stops at the first character that is not a digit, so "100$" gives 100; the
    // comparison with the rebuilt text then checks the suffix.
    const int amount = std::stoi(Text(tile + "RewardText"));
    EXPECT_GT(amount, previous);
    previous = amount;
    EXPECT_EQ(Text(tile + "RewardText"), std::to_string(amount) + "$");
    EXPECT_EQ(Text(tile + "DayText"), "DAY " + std::to_string(day));
    EXPECT_EQ(Interactable(tile), day == 1);
  }
  EXPECT_NE(Named("TakeReward").GetComponent<Korvane::Menu::DailyReward::TakeReward>(), nullptr);

  // A day's own tile takes no press: pressing it and then the take button pays day 1 once.
  Click("Day1");
  EXPECT_EQ(Dollars(), 0);
  Click("TakeReward");
  // The second press must not pay again: the balance stays at 100 and the streak at 1.
  Click("TakeReward");
  EXPECT_EQ(Dollars(), 100);
  EXPECT_FALSE(Interactable("TakeReward"));
  EXPECT_TRUE(Interactable("Day1"));
  EXPECT_EQ(engine::Preferences::GetInt("DailyRewardStreak", 0), 1);

  Click("DailyRewardCloseButton");
  EXPECT_FALSE(Shown("DailyReward"));
}

TEST_F(GarageRewardsContentTest, TheDailyPopupCoversTheFreeRewardButtonUntilClosed) {
  LoadGarage(At(2026, 12, 23, 10, 0, 0));
  Click("FreeRewardShowPopupButton");
  EXPECT_FALSE(Shown("FreeRewardPopup")) << "the shade takes the press";
  Click("DailyRewardCloseButton");
  Click("FreeRewardShowPopupButton");
  EXPECT_TRUE(Shown("FreeRewardPopup"));
}

TEST_F(GarageRewardsContentTest, TheFreeRewardPaysForEveryWatchedAdvertisement) {
  // This claim lies two hours before the clock on the same day, so the daily popup stays closed
  // and does not cover the free reward button.
  engine::Preferences::SetText("DailyRewardLastClaimTime", "12/23/2026 08:00:00");
  LoadGarage(At(2026, 12, 23, 10, 0, 0));
  EXPECT_FALSE(Shown("DailyReward"));
  EXPECT_FALSE(Shown("FreeRewardPopup"));
  EXPECT_FALSE(Shown("FreeRewardFinishedPopup"));
  EXPECT_EQ(Text("FreeRewardAmount"), "1000");

  auto& ads = adkit::MediationManager::FromDefaultSettings();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Click("FreeRewardShowPopupButton");
    ASSERT_TRUE(Shown("FreeRewardPopup"));
    Click("FreeRewardShowAdButton");
    EXPECT_FALSE(Shown("FreeRewardPopup"));
    // The test ends the advertisement itself, and a frame runs before the payout is checked. The
    // balance adds up over the rounds: 1000, then 2000.
    ASSERT_TRUE(ads.Finish());
    Frames(1);
    EXPECT_EQ(Dollars(), 1000 * round);
    ASSERT_TRUE(Shown("FreeRewardFinishedPopup"));
    Click("FreeRewardFinishedCloseButton");
    EXPECT_FALSE(Shown("FreeRewardFinishedPopup"));
  }

  Click("FreeRewardShowPopupButton");
  Click("FreeRewardCancelButton");
  EXPECT_FALSE(Shown("FreeRewardPopup"));
  EXPECT_FALSE(ads.AdOnScreen().has_value());
}

}  // namespace
}  // namespace test
