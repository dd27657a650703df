// The finish sequence (status banner, statistics, reward pop-up), the doubled reward,
// the failure statistics and the next-level button.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/ResultPanelsFixture.h"
#include "src/core/MenuUIEvents.h"
#include "src/game/FinishedLevelStatsPopUp.h"
#include "src/game/NextLevelButton.h"
#include "src/game/RewardPopUp.h"

namespace test {
namespace {

using engine::Preferences;
using Korvane::Game::NextLevelButton;
using Korvane::Game::RewardPopUp;
using Strings = std::vector<std::string>;

// Plays a finish or a failure through the result panels and compares label texts, colours, visible
// panels and recorded payments and reports with worked-out values. Stored preferences go in before
// LoadPanels, then Pass or Fail supplies the clock and hit texts, and advancing frames carries a
// pass from banner to statistics to reward. The recorder is shared by a whole test and Take
// empties it, so a Take whose result is dropped marks where the next comparison begins. Loops over
// cases unload the scene at the end of a round, because the panels do their work once per scene.
class ResultPanelsTest : public ResultPanelsFixture {
 protected:
  // Looks the component up anew on every call, so the reference belongs to the scene loaded last.
  // The lookup is dereferenced unchecked: call it only after LoadPanels.
  RewardPopUp& Reward() { return *Get("RewardPopUp").GetComponent<RewardPopUp>(); }
  // Through the banner's and the statistics' two seconds each, and the frames in which
  // each panel starts.
  void ToReward() { Seconds(4.1); }
};

TEST_F(ResultPanelsTest, ThePanelsFollowOneAnotherAfterTwoSecondsEach) {
  Preferences::SetInt("LevelID", 4);
  LoadPanels();
  Pass("00:45", "0");
  // The stored level counts from 0 and the reported one from 1, so a stored 4 is reported as 5.
  EXPECT_EQ(recorder.Take(), Strings{"report LevelCompleted 5"});
  EXPECT_TRUE(Shown("LevelStatusPopUp"));
  EXPECT_FALSE(Shown("FinishedLevelStatsPopUp"));

  // Frame 2 runs at 1/60 s; the hand-over is due at 2 s after it.
  Frames(119);
  EXPECT_TRUE(Shown("LevelStatusPopUp"));
  Frames(1);
  EXPECT_FALSE(Shown("LevelStatusPopUp"));
  EXPECT_TRUE(Shown("FinishedLevelStatsPopUp"));
  // The hand-over only shows the panel; its amounts are read after one more frame, in which it
  // starts.
  Frames(1);
  EXPECT_EQ(Text("TimeMoneyText"), "450$");
  EXPECT_EQ(Text("TouchMoneyText"), "300$");
  EXPECT_EQ(Text("TotalMoneyText"), "750$");
  // The statistics pay their total as soon as they appear, without waiting for a button.
  EXPECT_EQ(recorder.Take(), Strings{"paid 750"});

  Seconds(2);
  EXPECT_FALSE(Shown("FinishedLevelStatsPopUp"));
  EXPECT_TRUE(Shown("RewardPopUp"));
  Frames(1);
  EXPECT_EQ(Text("RewardText"), "300$");
  EXPECT_TRUE(recorder.Take().empty()) << "the reward pop-up pays only when left";
}

TEST_F(ResultPanelsTest, StatisticsAndRewardForEachResult) {
  struct Case {
    const char* clock;
    const char* hits;
    int multiplier;
    const char *timeMoney, *touchMoney, *total, *reward;
    int paid;
  };
  // Time pays 100 a minute plus 10 a second, and touches pay 100 for each hit short of three. For
  // 12:05 with 2 hits that is 1200 + 50 = 1250 and 100, in total 1350. The multiplier applies to
  // the touch money alone: 00:10 with 1 hit and multiplier 2 gives 100 and 200 * 2 = 400.
  const Case cases[] = {
      {"00:45", "0", 1, "450$", "300$", "750$", "300$", 750},
      {"01:30", "1", 1, "400$", "200$", "600$", "200$", 600},
      {"00:45", "3", 1, "450$", "0$", "450$", "0$", 450},
      // The reward pop-up does not use the statistics' multiplier.
      {"00:10", "1", 2, "100$", "400$", "500$", "200$", 500},
      {"12:05", "2", 1, "1250$", "100$", "1350$", "100$", 1350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clock) + " with " + c.hits + " hits");
    LoadPanels(c.multiplier);
    recorder.Take();
    Pass(c.clock, c.hits);
    ToReward();
    EXPECT_EQ(Text("TimeMoneyText"), c.timeMoney);
    EXPECT_EQ(Text("TouchMoneyText"), c.touchMoney);
    EXPECT_EQ(Text("TotalMoneyText"), c.total);
    EXPECT_EQ(Text("RewardText"), c.reward);
    EXPECT_EQ(recorder.Take(),
              (Strings{"report LevelCompleted 1", "paid " + std::to_string(c.paid)}));
    engine::SceneManager::Unload();
  }
}

TEST_F(ResultPanelsTest, LabelsWithoutNumbersAreWarnedAboutAndPayTheFallback) {
  LoadPanels();
  Pass("45", "lots");
  // The whole text "45" is taken as minutes, hence 45 * 100 = 4500, and an unreadable hit count
  // pays as much as a clean run.
  ToReward();
  // No seconds part and no hit count: the minutes only, and no hits.
  EXPECT_EQ(Text("TimeMoneyText"), "4500$");
  EXPECT_EQ(Text("TouchMoneyText"), "300$");
  EXPECT_EQ(Text("RewardText"), "300$");
  int warnings = 0;
  for (const auto& line : engine::Log::Lines())
    warnings += line.level == engine::LogLevel::Warning ? 1 : 0;
  EXPECT_EQ(warnings, 2);
}

TEST_F(ResultPanelsTest, ThePanelsWorkOncePerSceneEvenWhenShownAgain) {
  LoadPanels();
  Pass("00:30", "0");
  ToReward();
  recorder.Take();
  Get("FinishedLevelStatsPopUp").SetActive(true);
  Get("LevelStatusPopUp").SetActive(true);
  // Five seconds outlast both two-second delays, so a repeated report or payment would have been
  // recorded by now.
  Seconds(5);
  EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(ResultPanelsTest, APanelHiddenBeforeItsDelayNeverHandsOver) {
  LoadPanels();
  Pass("00:30", "0");
  Seconds(1);
  Get("LevelStatusPopUp").SetActive(false);
  // Ends four seconds after the pass, well beyond the moment at which the hidden banner would have
  // handed over.
  Seconds(3);
  EXPECT_FALSE(Shown("FinishedLevelStatsPopUp"));
  EXPECT_FALSE(Shown("RewardPopUp"));
}

// The level set-up plays the first level when none is stored, so the result screens report
// that level and the next-level button moves on to the second.
TEST_F(ResultPanelsTest, WithoutAStoredLevelTheFirstLevelIsReportedAndTheSecondIsNext) {
  LoadPanels();
  Pass("00:30", "1");
  ToReward();
  Reward().SkipDoubleReward();
  // The statistics pay 300 for the time and 200 for the touches; the refused offer then adds the
  // single reward of 200.
  EXPECT_EQ(recorder.Take(),
            (Strings{"report LevelCompleted 1", "paid 500", "report NoThanks 1", "paid 200"}));
  Get("NextLevelButton").GetComponent<NextLevelButton>()->IncreaseLevelIndex();
  // The fallback of -100 tells a missing key apart from a stored level. The 1 is the second level,
  // counted from 0.
  EXPECT_EQ(Preferences::GetInt("LevelID", -100), 1);
}

TEST_F(ResultPanelsTest, TheDoubledRewardIsPaidInTwoHalves) {
  Preferences::SetInt("LevelID", 0);
  LoadPanels();
  Pass("00:30", "1");
  ToReward();
  recorder.Take();
  Reward().PlayDoubleAdd();
  EXPECT_EQ(recorder.Take(), (Strings{"ad 200", "report DoubleMoney 1"}));
  // The ad controller pays the first half, then says the advertisement was watched.
  Korvane::Menu::MenuUIEvents::SendFreeRewardFinished();
  EXPECT_EQ(Text("RewardText"), "400$");
  EXPECT_FALSE(Shown("RewardButtons"));
  EXPECT_TRUE(Shown("ContinueRacingButton"));
  Reward().ContinueRacing();
  // The label shows 400, yet leaving pays only 200: the other half is the ad controller's to pay,
  // and here the event is sent without it.
  EXPECT_EQ(recorder.Take(), (Strings{"report ContinueRace 1", "paid 200"}));
}

TEST_F(ResultPanelsTest, ThreeHitsDoubleToNothing) {
  LoadPanels();
  Pass("00:30", "3");
  ToReward();
  Korvane::Menu::MenuUIEvents::SendFreeRewardFinished();
  EXPECT_EQ(Text("RewardText"), "0$");
}

TEST_F(ResultPanelsTest, AnAdvertisementNotWatchedLeavesTheOfferInPlace) {
  LoadPanels();
  Pass("00:30", "2");
  ToReward();
  Reward().PlayDoubleAdd();
  // Asking for the advertisement changes nothing by itself; the amount doubles and the buttons
  // switch only when the finished event arrives.
  EXPECT_EQ(Text("RewardText"), "100$");
  EXPECT_TRUE(Shown("RewardButtons"));
}

// However the leaving buttons are pressed, the reward is paid once for one result.
TEST_F(ResultPanelsTest, LeavingPaysTheRewardOnce) {
  // Reports follow the presses while the payment happens once. In "MCM" the first M pays 200
  // without a report, C reports without paying, and the last M leaves no entry.
  const struct {
    const char* presses;  // S skip, C continue, M send money
    Strings entries;
  } cases[] = {
      {"SS", {"report NoThanks 1", "paid 200", "report NoThanks 1"}},
      {"SC", {"report NoThanks 1", "paid 200", "report ContinueRace 1"}},
      {"MCM", {"paid 200", "report ContinueRace 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.presses);
    LoadPanels();
    Pass("00:30", "1");
    ToReward();
    recorder.Take();
    for (const char* press = c.presses; *press; ++press) {
      if (*press == 'S') Reward().SkipDoubleReward();
      if (*press == 'C') Reward().ContinueRacing();
      if (*press == 'M') Reward().SendMoney();
    }
    EXPECT_EQ(recorder.Take(), c.entries);
    engine::SceneManager::Unload();
  }
}

TEST_F(ResultPanelsTest, AFailureMarksItsCauseInRed) {
  struct Case {
    const char* what;
    const char* hits;
    bool savedTime;
    const char* time;
    bool timeRed, hitsRed;
  };
  // Three or more hits count as the cause even if the clock also ran out; below three it is the
  // clock. A failure by hits shows the level's saved time, unpadded and with the seconds cut off,
  // so 1 and 30.9 give "1:30" and nothing saved gives "0:0". A failure by clock shows "00:00" even
  // when a time is saved.
  const Case cases[] = {
      {"four hits, passed before", "4", true, "1:30", false, true},
      {"four hits, never passed", "4", false, "0:0", false, true},
      {"the clock ran out after two hits", "2", true, "00:00", true, false},
      {"the clock ran out after three hits", "3", true, "1:30", false, true},
      {"the clock ran out without a hit", "0", false, "00:00", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the times saved by the previous case, which would otherwise show up in a case that
    // has none. It has to come before LevelID is set.
    Preferences::ResetForTests();
    Preferences::SetInt("LevelID", 6);
    if (c.savedTime) {
      Preferences::SetFloat("Minutes6", 1);
      Preferences::SetFloat("Seconds6", 30.9f);
    }
    Preferences::SetFloat("Minutes0", 9);  // another level's time
    LoadPanels();
    Fail(c.hits);
    EXPECT_EQ(Text("FailedTimeText"), c.time);
    for (const char* name : {"FailedTimeCaption", "FailedTimeText"})
      EXPECT_EQ(LabelColour(name), c.timeRed ? kRed : kRowColour) << name;
    EXPECT_EQ(ImageColour("FailedTimeRow"), c.timeRed ? kRed : kFrameColour);
    for (const char* name : {"FailedHitsCaption", "FailedHitsText"})
      EXPECT_EQ(LabelColour(name), c.hitsRed ? kRed : kRowColour) << name;
    EXPECT_EQ(ImageColour("FailedHitsRow"), c.hitsRed ? kRed : kFrameColour);
    EXPECT_TRUE(recorder.Take().empty()) << "a failure pays nothing";
    engine::SceneManager::Unload();
  }
}

TEST_F(ResultPanelsTest, AFailureByHitsWithoutAStoredLevelShowsTheFirstLevelsTime) {
  Preferences::SetFloat("Seconds0", 12.5f);
  LoadPanels();
  Fail("4");
  // The missing level is read as 0 and the missing minutes as 0, while 12.5 seconds are cut to 12.
  EXPECT_EQ(Text("FailedTimeText"), "0:12");
}

TEST_F(ResultPanelsTest, TheNextLevelButtonAlwaysStoresALevel) {
  struct Case {
    std::optional<int> stored;
    int next;
  };
  // The result is the stored level plus one, held between 0 and 19: 25 comes back to 19, and -3
  // would give -2 but is raised to 0. No stored level counts as 0.
  const Case cases[] = {
      {std::nullopt, 1}, {0, 1}, {7, 8}, {18, 19}, {19, 19}, {25, 19}, {-3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none");
    Preferences::ResetForTests();
    if (c.stored) Preferences::SetInt("LevelID", *c.stored);
    LoadPanels();
    Get("NextLevelButton").GetComponent<NextLevelButton>()->IncreaseLevelIndex();
    EXPECT_EQ(Preferences::GetInt("LevelID", -100), c.next);
    engine::SceneManager::Unload();
  }
}

}  // namespace
}  // namespace test
