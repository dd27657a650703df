// Every switch: closing animation while the next scene loads held back, an interstitial
// at the closing clip's end, activation released by the ad controller, opening animation.
#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "engine/Preferences.h"
#include "src/ads/AdInitializator.h"
#include "src/core/SceneEvents.h"
#include "src/scenes/SceneEnum.h"
#include "src/scenes/SceneLoader.h"

namespace {

using adkit::AdType;
using Korvane::Scenes::SceneEnum;
using Korvane::Scenes::SceneLoader;
using Korvane::Scenes::SceneTransition;

// Drives scene switches frame by frame and reads their state through the static functions of
// SceneTransition. Whatever belongs to a scene is looked up again after a switch, because the
// active scene has changed.
class SceneSwitchTest : public test::ScenesFixture {
 protected:
  // Opens `scene` directly and runs its first frame.
  void Open(const std::string& scene) {
    // LoadNow only builds the scene. The transition starts in its first frame, and a switch
    // requested before that is dropped, so the Step belongs to opening a scene.
    engine::SceneManager::LoadNow(scene);
    Step();
  }
  // Looks the loader up at each call instead of keeping a reference, which would not outlive the
  // scene that owns it.
  static SceneLoader& Loader() { return *Find("SceneLoader")->GetComponent<SceneLoader>(); }
  // Gives an empty text when no mode has been saved.
  static std::string Mode() { return engine::Preferences::GetText("CurrentScene"); }
  enum class Controller { None, InterstitialsOff };
  // A scene holding only a transition object, with or without an ad controller.
  static void RegisterSwitchingScene(const std::string& name, Controller controller) {
    // The builder runs later, when the scene is loaded, so it captures the controller choice by
    // value.
    engine::SceneManager::Register(name, [controller](engine::Scene& scene) {
      auto& object = scene.CreateRoot("SceneTransition");
      auto& animator = object.AddComponent<engine::AnimationController>();
      // The clip lasts half a second and then raises OnAnimationOver. The transition needs that
      // event to get past the closing phase.
      animator.AddClip({"SceneClosing", 0.5f, "OnAnimationOver"});
      animator.MapTrigger("SceneClosing", "SceneClosing");
      object.AddComponent<SceneTransition>();
      if (controller == Controller::InterstitialsOff)
        object.AddComponent<Korvane::Ads::AdInitializator>(true, false);
    });
  }
  // Steps until the closing clip's end event has offered the interstitial.
  void StepToClosingEnd() {
    // The opening becomes due when the closing clip ends, which makes it a usable signal for that
    // moment. A failed ASSERT leaves only this helper, so the calling test goes on to its own
    // checks.
    ASSERT_GT(StepUntil([] { return SceneTransition::ShouldPlayOpeningAnimation(); }), 0);
  }
};

TEST(SceneEnumTest, TextsAreTheValuesNames) {
  const std::vector<std::pair<SceneEnum, std::string>> table{
      {SceneEnum::Levels, "Levels"},     {SceneEnum::City, "City"},
      {SceneEnum::FreeMode, "FreeMode"}, {SceneEnum::GameInitializer, "GameInitializer"},
      {SceneEnum::Garage, "Garage"},
  };
  for (const auto& [value, text] : table) {
    EXPECT_EQ(Korvane::Scenes::ToString(value), text);
    EXPECT_EQ(Korvane::Scenes::ParseSceneEnum(text), value);
  }
  // The number is pinned as well as the text, so reordering the values fails here. Parsing is
  // case-sensitive, and an unknown text gives no value instead of a default.
  EXPECT_EQ(static_cast<int>(SceneEnum::Garage), 4);
  EXPECT_EQ(Korvane::Scenes::ParseSceneEnum("garage"), std::nullopt);
}

TEST_F(SceneSwitchTest, WithNoInterstitialReadyTheEndOfTheClosingClipActivatesAtOnce) {
  adkit::DefaultAdSettings().interstitialReady = false;
  Open("Garage");
  Loader().LoadCity();
  // The closing trigger fires inside LoadCity itself, before any further frame.
  EXPECT_EQ(Animator().LastTrigger(), "SceneClosing");
  StepToClosingEnd();
  // Released in the same call as the end event: the city is active after that frame.
  EXPECT_FALSE(SceneTransition::IsSwitching());
  EXPECT_EQ(ActiveScene(), "City");
  EXPECT_EQ(Ads().AdOnScreen(), std::nullopt);
  // The new scene's own transition starts in its first frame, and that is where the opening is
  // played.
  Step();
  EXPECT_EQ(Animator().LastTrigger(), "SceneOpening");
}

TEST_F(SceneSwitchTest, WithInterstitialsSwitchedOffTheSceneActivatesAtOnce) {
  // The interstitial stays ready here, unlike in the test above, so only the controller's setting
  // can keep it from showing.
  RegisterSwitchingScene("NoInterstitial", Controller::InterstitialsOff);
  Open("NoInterstitial");
  SceneTransition::SwitchScene(SceneEnum::Garage);
  StepToClosingEnd();
  EXPECT_FALSE(SceneTransition::IsSwitching());
  EXPECT_EQ(ActiveScene(), "Garage");
  EXPECT_EQ(Ads().AdOnScreen(), std::nullopt) << "the ready interstitial is not shown";
}

TEST_F(SceneSwitchTest, AShownInterstitialHoldsTheSceneUntilItIsClosed) {
  Open("Garage");
  Loader().LoadCity();
  StepToClosingEnd();
  EXPECT_EQ(Ads().AdOnScreen(), AdType::Interstitial);
  EXPECT_TRUE(SceneTransition::IsSwitching()) << "waiting for the advertisement";
  // A long wait with the advertisement open shows that no timeout releases the scene.
  Step(300);
  EXPECT_EQ(ActiveScene(), "Garage");
  EXPECT_FALSE(Ads().GetBannerView(adkit::BannerSize::Standard).IsActive())
      << "the banner is hidden while the interstitial is open";

  ASSERT_TRUE(Ads().Close());
  Step();  // the kit delivers the close; activation happens at that frame's end
  EXPECT_FALSE(SceneTransition::IsSwitching());
  EXPECT_EQ(ActiveScene(), "City");
  Step();
  EXPECT_EQ(Animator().LastTrigger(), "SceneOpening");
}

TEST_F(SceneSwitchTest, AFailingInterstitialStillReleasesTheActivation) {
  Open("Garage");
  // The failure has to be arranged before the closing clip ends, since that is when the show is
  // attempted.
  Ads().FailNextShow(AdType::Interstitial, "no fill");
  Loader().LoadCity();
  StepToClosingEnd();
  // The failed show is reported in a later frame, and the release follows from that report.
  Step();
  EXPECT_TRUE(Logged("Interstitial is failed to show because of no fill"));
  EXPECT_EQ(ActiveScene(), "City");
}

TEST_F(SceneSwitchTest, ASwitchRequestedDuringASwitchIsDropped) {
  adkit::DefaultAdSettings().interstitialReady = false;
  Open("Garage");
  Loader().LoadLevels();
  // Keeps the pending operation so that identity can be compared: a repeated request for the same
  // scene must not replace it either.
  const auto pending = SceneTransition::Instance()->LoadingSceneOperation();
  Loader().LoadLevels();
  Loader().LoadGameInitializer();
  EXPECT_EQ(SceneTransition::Instance()->LoadingSceneOperation(), pending);
  EXPECT_EQ(Mode(), "Levels");
  StepToClosingEnd();
  // Levels is a mode played in the City scene, so the saved text and the active scene differ.
  EXPECT_EQ(ActiveScene(), "City");
  Step(200);
  EXPECT_EQ(ActiveScene(), "City") << "nothing was queued";
}

TEST_F(SceneSwitchTest, LoadFreeModeDuringAClosingSwitchStillSavesTheMode) {
  adkit::DefaultAdSettings().interstitialReady = false;
  Open("City");
  Loader().LoadGarage();
  // Ten frames bring the test into the closing clip but not to its end, so the next request
  // arrives during a running switch.
  Step(10);
  Loader().LoadFreeMode();
  // The mode is written even though the scene request is dropped, so FreeMode is saved while the
  // switch still ends in the Garage.
  EXPECT_EQ(Mode(), "FreeMode");
  StepToClosingEnd();
  EXPECT_EQ(ActiveScene(), "Garage");
}

TEST_F(SceneSwitchTest, TheLoaderAnswersItsChannelsAndSavesTheModeFirst) {
  adkit::DefaultAdSettings().interstitialReady = false;
  // Each row holds the channel to send on, the scene that must open and the mode that must be
  // saved. Garage saves none, hence the empty text.
  const std::vector<std::tuple<std::function<void()>, std::string, std::string>> table{
      {SceneEvents::SendLoadLevels, "City", "Levels"},
      {SceneEvents::SendLoadCity, "City", "City"},
      {SceneEvents::SendLoadGarage, "Garage", ""},
  };
  for (const auto& [send, scene, mode] : table) {
    // Without this reset the City mode from the row before would still be stored when the Garage
    // row expects nothing.
    engine::Preferences::ResetForTests();
    Open("Garage");
    send();
    // Checked before any step: the load starts within the send call.
    EXPECT_EQ(SceneTransition::Instance()->LoadingSceneOperation()->SceneName(), scene);
    EXPECT_EQ(Mode(), mode);
    StepToClosingEnd();
    EXPECT_EQ(ActiveScene(), scene);
  }
}

TEST_F(SceneSwitchTest, AQuickSwitchPlaysNoOpeningUnlessAClosingClipEndedSince) {
  Open("Garage");
  SceneTransition::SwitchSceneQuickly(SceneEnum::City);
  Step();
  EXPECT_EQ(ActiveScene(), "City");
  // No closing clip has ended, so the new scene's animator has received no trigger at all.
  EXPECT_EQ(Animator().LastTrigger(), "");
  EXPECT_FALSE(SceneTransition::IsSwitching());

  // A closing clip ends, and a quick switch happens before the interstitial is over.
  Loader().LoadGarage();
  StepToClosingEnd();
  // The Garage load is still waiting for the advertisement. The quick switch gets past it, and the
  // opening left due by the ended clip is played in the scene that arrives.
  SceneTransition::SwitchSceneQuickly(SceneEnum::GameInitializer);
  Step();
  EXPECT_EQ(ActiveScene(), "GameInitializer");
  EXPECT_EQ(Animator().LastTrigger(), "SceneOpening");
  // Closes the advertisement left open and runs a frame to deliver the close, so it does not stay
  // pending.
  Ads().Close();
  Step();
}

TEST_F(SceneSwitchTest, ATransitionWithoutAnAnimatorStillConsumesTheOpening) {
  engine::SceneManager::Register("NoAnimator", [](engine::Scene& scene) {
    // This transition has no animator beside it, so it can take the due opening but has nothing to
    // play.
    scene.CreateRoot("SceneTransition").AddComponent<SceneTransition>();
  });
  Open("Garage");
  Loader().LoadCity();
  StepToClosingEnd();  // the interstitial is on screen, the opening is due
  engine::SceneManager::LoadNow("NoAnimator");
  Step();
  EXPECT_FALSE(SceneTransition::ShouldPlayOpeningAnimation())
      << "the first transition to start takes the opening, even with nothing to play it on";
  // Garage does have an animator. An empty last trigger therefore shows that the opening was used
  // up by the scene before it.
  engine::SceneManager::LoadNow("Garage");
  Step();
  EXPECT_EQ(Animator().LastTrigger(), "") << "no closing clip ended since";
}

TEST_F(SceneSwitchTest, ARequestBeforeAnyTransitionStartedIsDroppedWithAWarning) {
  engine::SceneManager::LoadNow("Garage");  // built, no first frame yet
  SceneTransition::SwitchScene(SceneEnum::City);
  EXPECT_FALSE(SceneTransition::IsSwitching());
  // The warning has to be the newest line in the log, so nothing may be logged after the dropped
  // request.
  EXPECT_EQ(engine::Log::Lines().back().level, engine::LogLevel::Warning);
}

TEST_F(SceneSwitchTest, ReleasingWithNoPendingLoadOnlyEndsTheSwitchState) {
  Open("Garage");
  // Sends the release that normally follows an advertisement while no load is waiting. The active
  // scene must stay, and no switch may appear to be running.
  SceneEvents::SendAllowSceneActivation();
  Step(5);
  EXPECT_EQ(ActiveScene(), "Garage");
  EXPECT_FALSE(SceneTransition::IsSwitching());
}

TEST_F(SceneSwitchTest, ASceneWithoutAnAdControllerStillActivates) {
  RegisterSwitchingScene("NoAds", Controller::None);
  Open("NoAds");
  SceneTransition::SwitchScene(SceneEnum::Garage);
  StepToClosingEnd();
  EXPECT_EQ(ActiveScene(), "Garage");
  // With no controller to offer an interstitial, the transition releases the load itself and logs
  // that it did. Otherwise the switch would wait for a release that nobody sends.
  EXPECT_TRUE(Logged("SceneTransition has no AdInitializator on its object; activating at once"));
}

}  // namespace
