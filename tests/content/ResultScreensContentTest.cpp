// The result screens as content builds them in stand-ins of the kit's panels: the chain
// from banner to reward, the buttons' bindings, and the failure rows.
#include "content/city/ResultScreens.h"

#include "content/common/Ui.h"
#include "core/SpineFixture.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/core/SceneEvents.h"

namespace {

// Every handler writes to the same list, so a test can check the order of payouts and scene
// requests across different channels, and that none came twice.
struct Calls {
  std::vector<std::string> entries;
  void Paid(int dollars) { entries.push_back("paid " + std::to_string(dollars)); }
  void Levels() { entries.push_back("load levels"); }
  void Garage() { entries.push_back("load garage"); }
};

class ResultScreensContentTest : public test::SpineFixture {
 protected:
  // The journal subscribes before the scene is loaded, so a payout or scene request raised while
  // the panels are built or first run would be recorded as well.
  void SetUp() override {
    SpineFixture::SetUp();
    Korvane::Menu::CurrencyEvents::OnDollarsAdded.Subscribe(&calls, &Calls::Paid);
    SceneEvents::OnLoadLevels.Subscribe(&calls, &Calls::Levels);
    SceneEvents::OnLoadGarage.Subscribe(&calls, &Calls::Garage);
    Load("Panels", [](engine::Scene& scene) {
      engine::SceneObject& canvas = content::AddCanvas(scene);
      engine::SceneObject& finish = content::AddUiObject(canvas, "FinishPanel", content::Fill());
      auto& clock = content::AddLabel(finish, "CurrentTime", content::Fill(), "", 20);
      auto& hits = content::AddLabel(finish, "HitCount", content::Fill(), "", 20);
      content::city::BuildFinishScreens(finish, clock, hits);
      // The panel is switched off once its screens are built, so the chain waits until a test
      // activates it.
      finish.SetActive(false);
      engine::SceneObject& failure = content::AddUiObject(canvas, "FailurePanel", content::Fill());
      content::city::BuildFailureScreen(failure);
      failure.SetActive(false);
    });
    Frames(1);
  }
  // The channels outlive each test while the journal is a member of the fixture, so every
  // subscription is taken back here. One left behind would point to a destroyed object at the next
  // send.
  void TearDown() override {
    Korvane::Menu::CurrencyEvents::OnDollarsAdded.Unsubscribe(&calls, &Calls::Paid);
    SceneEvents::OnLoadLevels.Unsubscribe(&calls, &Calls::Levels);
    SceneEvents::OnLoadGarage.Unsubscribe(&calls, &Calls::Garage);
    SpineFixture::TearDown();
  }
  engine::SceneObject& Get(const std::string& name) {
    engine::SceneObject* found = engine::SceneManager::Active()->Find(name);
    if (!found) throw std::runtime_error("no single object named " + name);
    return *found;
  }
  bool Shown(const std::string& name) { return Get(name).ActiveInHierarchy(); }
  std::string Text(const std::string& name) {
    return Get(name).GetComponent<engine::Label>()->text;
  }
  void Click(const std::string& name) { Get(name).GetComponent<engine::Button>()->Click(); }
  // Plays the part of the kit: it fills in the clock and the hit count first and only then
  // activates the panel, because activation sets the chain going.
  void Pass(const char* clock, const char* hits) {
    Get("CurrentTime").GetComponent<engine::Label>()->text = clock;
    Get("HitCount").GetComponent<engine::Label>()->text = hits;
    Get("FinishPanel").SetActive(true);
    // The frames have to cover both waits. At 60 frames a second, 250 frames are about 4.2
    // seconds, just over the four needed.
    Frames(250);  // banner and statistics, two seconds each
  }

  Calls calls;
};

TEST_F(ResultScreensContentTest, FromTheBannerToTheRewardAndOnToTheNextLevel) {
  // A known starting level, so that the step to 4 after Continue can be checked.
  engine::Preferences::SetInt("LevelID", 3);
  Pass("00:45", "0");
  // Banner and statistics have both had their turn by now, and the reward is the one still on
  // screen.
  EXPECT_FALSE(Shown("LevelStatusPopUp"));
  EXPECT_FALSE(Shown("FinishedLevelStatsPopUp"));
  EXPECT_EQ(Text("TotalMoneyText"), "750$");
  EXPECT_TRUE(Shown("RewardPopUp"));
  EXPECT_EQ(Text("RewardText"), "300$");
  // The end buttons stay hidden until the reward has been answered, here by declining it.
  EXPECT_FALSE(Shown("LevelEndButtons"));
  Click("NoThanksButton");
  EXPECT_FALSE(Shown("RewardPopUp"));
  EXPECT_TRUE(Shown("LevelEndButtons"));
  Click("ContinueButton");
  Click("ContinueButton");  // again while the scene switch runs: no level is skipped
  EXPECT_EQ(engine::Preferences::GetInt("LevelID"), 4);
  // Each payout appears once, the level's money before the reward, and the two Continue clicks led
  // to a single load.
  EXPECT_EQ(calls.entries, (std::vector<std::string>{"paid 750", "paid 300", "load levels"}));
}

TEST_F(ResultScreensContentTest, AfterTheDoublingOnlyContinueIsLeft) {
  // Half a minute with one hit earns a level payout of 500 and a reward of 200, which the label
  // shows as 400 after the doubling.
  Pass("00:30", "1");
  Click("DoubleRewardButton");
  Korvane::Menu::MenuUIEvents::SendFreeRewardFinished();  // the ad controller, once watched
  EXPECT_EQ(Text("RewardText"), "400$");
  EXPECT_FALSE(Shown("DoubleRewardButton"));
  EXPECT_FALSE(Shown("NoThanksButton"));
  Click("ContinueRacingButton");
  // The button stops taking input after its press, while the end buttons come up.
  EXPECT_FALSE(Get("ContinueRacingButton").GetComponent<engine::Button>()->interactable);
  EXPECT_TRUE(Shown("LevelEndButtons"));
  Click("FinishRetryButton");
  Click("FinishExitButton");
  EXPECT_EQ(calls.entries,
            (std::vector<std::string>{"paid 500", "paid 200", "load levels", "load garage"}));
}

TEST_F(ResultScreensContentTest, AFailureByHitsMarksTheHitsRow) {
  // Only the hit count is filled in, before the panel is activated, so the hits are the one cause
  // the screen can show.
  Get("FailedHitsText").GetComponent<engine::Label>()->text = "4";
  Get("FailurePanel").SetActive(true);
  Frames(1);
  // Pure red marks the row that caused the failure. The other row must have some different colour.
  EXPECT_EQ(Get("FailedHitsRow").GetComponent<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_NE(Get("FailedTimeRow").GetComponent<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));
  // The test gives no time, and the row then reads 0:0.
  EXPECT_EQ(Text("FailedTimeText"), "0:0");
  Click("RetryButton");
  EXPECT_EQ(calls.entries, std::vector<std::string>{"load levels"});
}

}  // namespace
