// The start-up scene: the bar, the request for the garage, the probe and its pop-up.
#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/GameInitializerUIEvents.h"
#include "src/scenes/ConnectionProbe.h"
#include "src/scenes/GameInitializer.h"

namespace {

using Korvane::Scenes::SceneTransition;

class StartUpTest : public test::ScenesFixture {
 protected:
  void SetUp() override {
    ScenesFixture::SetUp();
    // Nothing ready: the switch needs no script to end the interstitial.
    adkit::DefaultAdSettings().interstitialReady = false;
    engine::SceneManager::LoadNow(content::kFirstScene);
  }
  static float Fill() { return Find("ProgressBar")->GetComponent<engine::Image>()->fillAmount; }
  static bool PopupShown() { return Find("RetryConnectionPopup")->ActiveSelf(); }
};

TEST_F(StartUpTest, TheBarFillsLinearlyOverTwoSeconds) {
  Step();
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
  Step(60);  // 1 s of game time
  EXPECT_NEAR(Fill(), 0.5f, 1e-4);
  Step(60);  // 2 s
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(StartUpTest, TheGarageIsRequestedAfterTwoSeconds) {
  Step(120);  // up to 1.983 s
  EXPECT_FALSE(SceneTransition::IsSwitching());
  EXPECT_EQ(Animator().LastTrigger(), "");
  Step();  // 2.0 s
  EXPECT_TRUE(SceneTransition::IsSwitching());
  EXPECT_EQ(Animator().LastTrigger(), "SceneClosing");
  EXPECT_EQ(SceneTransition::Instance()->LoadingSceneOperation()->SceneName(), "Garage");
  EXPECT_FALSE(SceneTransition::Instance()->LoadingSceneOperation()->allowActivation);
}

TEST_F(StartUpTest, NoFirstSceneOpeningAndTheGarageOpensAfterTheClosingClip) {
  Step();
  EXPECT_EQ(Animator().LastTrigger(), "") << "the first scene plays no opening animation";
  const int frames = StepUntil([] { return ActiveScene() == "Garage"; });
  ASSERT_GT(frames, 0);
  // Requested in frame 121 (t = 2 s), whose animation step already runs the 0.5 s clip:
  // it ends, and the garage activates, in frame 150.
  EXPECT_EQ(1 + frames, 150);
  Step();
  EXPECT_EQ(Animator().LastTrigger(), "SceneOpening");
  EXPECT_FALSE(SceneTransition::ShouldPlayOpeningAnimation());
  EXPECT_FALSE(SceneTransition::IsSwitching());
}

TEST_F(StartUpTest, TheRetryPopupIsHiddenUntilThereIsNoConnection) {
  Step();
  EXPECT_FALSE(PopupShown());
  GameInitializerUIEvents::SendHasConnection();
  EXPECT_FALSE(PopupShown());
  GameInitializerUIEvents::SendNoConnection();
  EXPECT_TRUE(PopupShown());
  GameInitializerUIEvents::SendHasConnection();
  EXPECT_FALSE(PopupShown());
}

TEST_F(StartUpTest, AProbeOfAClosedPortReportsNoConnectionAfterTwoSeconds) {
  // The switch to the garage then waits for the interstitial: the scene stays.
  adkit::MediationManager::ResetForTests();
  adkit::DefaultAdSettings().interstitialReady = true;
  Step();
  auto* probe = Find("GameInitializer")->GetComponent<Korvane::Scenes::ConnectionProbe>();
  ASSERT_TRUE(probe->IsProbing());
  ASSERT_TRUE(engine::Http().WaitForInFlight(std::chrono::seconds(5)));
  const int frames = StepUntil([] { return PopupShown(); });
  // Delivered at the start of frame 2 (t = 1/60), then 2 s: frame 122.
  EXPECT_EQ(frames, 121);
  EXPECT_FALSE(probe->IsProbing());

  // The pop-up's button probes again; the pop-up stays up while it runs.
  Find("RetryButton")->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(probe->IsProbing());
  probe->Retry();  // one probe at a time
  ASSERT_TRUE(engine::Http().WaitForInFlight(std::chrono::seconds(5)));
  EXPECT_GT(StepUntil([probe] { return !probe->IsProbing(); }), 100);
  EXPECT_TRUE(PopupShown());
}

}  // namespace
