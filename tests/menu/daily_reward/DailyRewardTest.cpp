/*
 * Checks when the daily reward is offered, how much it pays and how the streak moves between
 * visits. Each test prepares the stored claim time and streak or makes a real claim, then calls
 * Visit, which works out the tile states and the take button's amount from them. A claim adds the
 * dollars, raises the streak and stores the time, and the next Visit starts from those values. The
 * scene is rebuilt on each visit, so only the preferences link one visit to the next.
 */
#include "src/menu/daily_reward/DailyReward.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/daily_reward/DailyRewardFixture.h"
#include "src/menu/daily_reward/BaseReward.h"
#include "src/menu/daily_reward/Reward.h"

namespace test {
namespace {

using Korvane::Menu::DailyReward::RewardState;

class DailyRewardTest : public DailyRewardFixture {
 protected:
  std::vector<RewardState> States() const {
    std::vector<RewardState> states;
    for (const auto* tile : tiles_) states.push_back(tile->state);
    return states;
  }
  // The states with `claimed` days done and the next one current.
  static std::vector<RewardState> Expected(int claimed) {
    std::vector<RewardState> states;
    // With 3 days claimed, days 0 to 2 are Active, day 3 is Current and days 4 to 6 are Locked.
    // With 7 claimed, all are Active and none is Current.
    for (int day = 0; day < kDays; ++day)
      states.push_back(day < claimed    ? RewardState::Active
                       : day == claimed ? RewardState::Current
                                        : RewardState::Locked);
    return states;
  }
  bool Warned(const std::string& part) const {
    // Searches the whole log, so a test that checks several cases has to clear it between them.
    for (const engine::LogLine& line : engine::Log::Lines())
      if (line.level == engine::LogLevel::Warning && line.text.find(part) != std::string::npos)
        return true;
    return false;
  }
};

TEST_F(DailyRewardTest, FirstVisitOffersDayOneAndAClaimPaysItOnce) {
  const engine::DateTime now = At(2026, 12, 23, 10, 0, 0);
  Visit(now);

  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(States(), Expected(0));
  // The take button was built with 50 and now holds the current tile's 100, so pressing it pays
  // the day's reward.
  EXPECT_EQ(take_->reward, 100);

  TakeReward();
  EXPECT_EQ(Dollars(), 100);
  EXPECT_EQ(Streak(), 1);
  EXPECT_EQ(StoredClaimTime(), "12/23/2026 10:00:00");
  EXPECT_FALSE(takeButton_->interactable);
  // Only the pressed button turns off; the current tile keeps its own.
  EXPECT_TRUE(tileButtons_[0]->interactable);

  TakeReward();
  EXPECT_EQ(Dollars(), 100) << "a disabled take button claims nothing";
  EXPECT_TRUE(PopupShown()) << "the pop-up stays open until the player hides it";
}

TEST_F(DailyRewardTest, WindowsRunFromTheExactClaimTime) {
  constexpr int kHour = 3600;
  struct Case {
    int secondsAfter;  // after a claim at 10:00:00 that left the streak at 3
    bool shown;
    int streak;
  };
  // The reward is hidden for less than 24 hours and offered from exactly 24. The streak survives
  // up to and including 48 hours and falls to 0 one second later.
  const Case cases[] = {
      {24 * kHour - 1, false, 3},                         // 23:59:59
      {24 * kHour, true, 3},                              // 24:00:00: claimable again
      {30 * kHour, true, 3},      {48 * kHour, true, 3},  // 48:00:00: the streak lives on
      {48 * kHour + 1, true, 0},                          // 48:00:01: lost
      {9 * 24 * kHour, true, 0},
  };
  const engine::DateTime claim = At(2026, 3, 4, 10, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsAfter);
    engine::Preferences::ResetForTests();
    StoreClaim(claim, 3, engine::Culture::Invariant());
    Visit(claim.AddSeconds(c.secondsAfter));
    EXPECT_EQ(PopupShown(), c.shown);
    EXPECT_EQ(Streak(), c.streak);
    EXPECT_EQ(States(), Expected(c.streak));
    // The amount follows the streak even while the pop-up is hidden: a streak of 3 gives 400, and
    // a lost one goes back to 100.
    EXPECT_EQ(take_->reward, 100 * (c.streak + 1));
  }
}

TEST_F(DailyRewardTest, AClaimIsReadBackOnTheNextVisit) {
  // A claim late in the evening allows the next one at the same time the next day, not at
  // midnight.
  const engine::DateTime first = At(2026, 12, 23, 23, 50, 0);
  Visit(first);
  TakeReward();

  // Only twenty minutes have passed, although the date has changed, so the reward is not due yet.
  Visit(At(2026, 12, 24, 0, 10, 0));
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(Streak(), 1);

  Visit(At(2026, 12, 24, 23, 50, 0));
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(States(), Expected(1));
  TakeReward();
  EXPECT_EQ(Dollars(), 100 + 200);
  EXPECT_EQ(Streak(), 2);
}

// Each visit comes exactly 24 hours after the last claim, so every one is allowed and the payments
// add up to 100 + 200 + ... + 700 = 2800.
TEST_F(DailyRewardTest, SeventhDayThenTheCycleStartsAgain) {
  engine::DateTime day = At(2026, 1, 1, 9, 0, 0);
  int paid = 0;
  for (int claimed = 0; claimed < kDays; ++claimed) {
    SCOPED_TRACE(claimed);
    Visit(day);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(States(), Expected(claimed));
    TakeReward();
    paid += 100 * (claimed + 1);
    day = day.AddDays(1);
  }
  EXPECT_EQ(Streak(), 7);
  EXPECT_EQ(Dollars(), paid);

  // This visit is still inside the 48-hour window, so the streak returns to 0 because all seven
  // days were claimed, not because it came too late.
  Visit(day);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(Streak(), 0);
  EXPECT_EQ(States(), Expected(0));
  EXPECT_EQ(take_->reward, 100);
}

TEST_F(DailyRewardTest, TilesShowTheirAmountAndTheLooksOfTheirState) {
  StoreClaim(At(2026, 5, 1, 8, 0, 0), 3, engine::Culture::Invariant());
  Visit(At(2026, 5, 2, 14, 0, 0));  // 30 hours later

  EXPECT_EQ(States(), Expected(3));
  EXPECT_EQ(take_->reward, 400);
  struct Look {
    int day;
    const char* foreground;
    const char* background;
    bool interactable;
  };
  // Indexes count from 0, so these are one claimed, one current and one locked tile. A claimed
  // tile differs from a locked one only in its foreground, and only the current tile is lit and
  // can be pressed.
  for (const Look& look : {Look{0, "coin", "tile-dim", false}, Look{3, "coin", "tile-lit", true},
                           Look{6, "coin-grey", "tile-dim", false}}) {
    SCOPED_TRACE(look.day);
    engine::SceneObject& tile = tiles_[look.day]->Object();
    EXPECT_EQ(tile.Child("Icon")->GetComponent<engine::Image>()->picture, look.foreground);
    EXPECT_EQ(tile.GetComponent<engine::Image>()->picture, look.background);
    EXPECT_EQ(tileButtons_[look.day]->interactable, look.interactable);
    EXPECT_EQ(tile.Child("Amount")->GetComponent<engine::Label>()->text,
              std::to_string(100 * (look.day + 1)) + "$");
  }

  // The current tile claims for itself, its own amount.
  tileButtons_[3]->Click();
  EXPECT_EQ(Dollars(), 400);
  EXPECT_EQ(Streak(), 4);
  // Each button switches off only itself when pressed, so the take button stays on after a claim
  // made through the tile.
  EXPECT_FALSE(tileButtons_[3]->interactable);
  EXPECT_TRUE(takeButton_->interactable);
}

TEST_F(DailyRewardTest, ClaimedTodayKeepsThePopupHiddenAndItsTilesUnstarted) {
  StoreClaim(At(2026, 5, 1, 8, 0, 0), 2, engine::Culture::Invariant());
  Visit(At(2026, 5, 1, 20, 0, 0));
  EXPECT_FALSE(PopupShown());
  // The tile sits under a hidden pop-up and has not been created, so its state must be set by the
  // pop-up rather than by the tile's own start.
  EXPECT_FALSE(tiles_[0]->IsCreated());
  EXPECT_EQ(States(), Expected(2)) << "the states are worked out whether shown or not";
}

TEST_F(DailyRewardTest, WithoutAClaimTimeTheStreakIsLeftAsStored) {
  engine::Preferences::SetInt(Korvane::Menu::DailyReward::DailyReward::StreakPrefName, 9);
  engine::Preferences::SetText(Korvane::Menu::DailyReward::DailyReward::LastTimePrefName, "");
  Visit(At(2026, 5, 1, 8, 0, 0));
  EXPECT_TRUE(PopupShown());
  // With no claim time there is nothing to measure the streak against, so even 9, which is past
  // the seven days, is not reset.
  EXPECT_EQ(Streak(), 9);
  // Beyond the last tile nothing is current and the take button keeps its own amount.
  EXPECT_EQ(States(), Expected(kDays));
  EXPECT_EQ(take_->reward, 50);
}

TEST_F(DailyRewardTest, ANegativeStoredStreakStartsAgainAtDayOne) {
  engine::Preferences::SetInt(Korvane::Menu::DailyReward::DailyReward::StreakPrefName, -3);
  // No claim time is stored here either, yet the streak is corrected to 0: the check for a
  // negative value does not depend on one. Without it no tile would match -3 and none would be
  // current.
  Visit(At(2026, 5, 1, 8, 0, 0));
  EXPECT_EQ(Streak(), 0);
  EXPECT_EQ(States(), Expected(0));
  EXPECT_TRUE(Warned("negative"));
}

TEST_F(DailyRewardTest, SetLastClaimTimeWithoutATimeDeletesTheKey) {
  Visit(At(2026, 5, 1, 8, 0, 0));
  // The key is written first, so that its absence below proves a deletion and not just that it
  // never existed.
  take_->SetLastClaimTime(At(2026, 5, 1, 8, 0, 0));
  EXPECT_TRUE(engine::Preferences::HasKey(take_->LastTimePrefName));
  take_->SetLastClaimTime(std::nullopt);
  EXPECT_FALSE(engine::Preferences::HasKey(take_->LastTimePrefName));
}

// The device language changed between two visits.
TEST_F(DailyRewardTest, AClaimWrittenUnderAnotherCultureKeepsItsWindows) {
  engine::Culture::SetCurrent(CultureNamed("de-DE"));
  Visit(At(2026, 12, 23, 21, 5, 7));
  TakeReward();
  EXPECT_EQ(StoredClaimTime(), "23.12.2026 21:05:07");

  engine::Culture::SetCurrent(CultureNamed("en-US"));
  // One second short of 24 hours after the claim. The German text does not fit the en-US form, so
  // a hidden pop-up here proves that it was still read, and to the exact second.
  Visit(At(2026, 12, 24, 21, 5, 6));
  EXPECT_FALSE(PopupShown());

  // Exactly 48 hours after the claim, the last moment at which the streak of 1 still holds.
  Visit(At(2026, 12, 25, 21, 5, 7));
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(Streak(), 1);
  EXPECT_EQ(States(), Expected(1));
  TakeReward();
  EXPECT_EQ(StoredClaimTime(), "12/25/2026 9:05:07 PM") << "rewritten in the current form";
  EXPECT_FALSE(Warned("DailyReward"));
}

TEST_F(DailyRewardTest, AnUnreadableClaimTimeOffersTheRewardAndKeepsTheStreak) {
  struct Case {
    int stored;
    int streak;  // after the check
  };
  // An unreadable time cannot show that the streak was lost, so 3 stays 3. A finished cycle needs
  // no time to be recognised, so 7 starts again at 0.
  for (const Case c : {Case{3, 3}, Case{7, 0}}) {
    SCOPED_TRACE(c.stored);
    engine::Preferences::ResetForTests();
    // Without this, the first case's warning would satisfy the check in the second.
    engine::Log::Clear();
    engine::Preferences::SetText(Korvane::Menu::DailyReward::DailyReward::LastTimePrefName,
                                 "yesterday-ish");
    engine::Preferences::SetInt(Korvane::Menu::DailyReward::DailyReward::StreakPrefName, c.stored);
    Visit(At(2026, 5, 1, 8, 0, 0));

    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(Streak(), c.streak);
    EXPECT_EQ(States(), Expected(c.streak));
    EXPECT_TRUE(Warned("\"yesterday-ish\" is in no supported date-and-time form"));

    TakeReward();
    EXPECT_EQ(StoredClaimTime(), "05/01/2026 08:00:00") << "the claim writes a readable time";
  }
}

}  // namespace
}  // namespace test
