/*
 * Checks what is drawn over a scene: the transition fade, a full-screen ad and the banner. The
 * fade tests move an animation controller through its clips and read the result from a drawn pixel
 * or from the fade amount. The ad tests act on the shared mediation manager, then ask the render
 * functions what is on screen. Events are delivered explicitly before the tests look at what the
 * handlers counted.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "app/render/AdOverlay.h"
#include "app/render/TransitionFade.h"
#include "engine/graphics/AnimationController.h"
#include "kits/ads/AdSettings.h"

namespace test {
namespace {

class OverlayTest : public RenderFixture {
 protected:
  // A white screen under a scene transition object with the two fade clips.
  engine::AnimationController& LoadFadingScene() {
    engine::Scene& scene = Load("Fading", [](engine::Scene& built) {
      AddImage(AddCanvas(built), "White", {0, 0}, {1280, 720}, {1, 1, 1, 1});
      auto& animator =
          built.CreateRoot("SceneTransition").AddComponent<engine::AnimationController>();
      animator.AddClip({"SceneClosing", 1, ""});
      animator.AddClip({"SceneOpening", 1, ""});
      animator.MapTrigger("SceneClosing", "SceneClosing");
      animator.MapTrigger("SceneOpening", "SceneOpening");
    });
    // The controller belongs to the loaded scene, so the reference must not be used after another
    // scene is loaded.
    return *scene.Find("SceneTransition")->GetComponent<engine::AnimationController>();
  }
  // Draws a new picture at the default 320 x 180 and reads its centre. The scene is pure white, so
  // the red channel alone is one minus the fade: 0.75 means a quarter faded.
  float Brightness() { return At(Draw(), {160, 90}).r; }
};

TEST_F(OverlayTest, ClosingFadesToBlackAndStaysBlackOpeningFadesBackIn) {
  auto& animator = LoadFadingScene();
  EXPECT_NEAR(Brightness(), 1, 0.01f);  // no clip yet

  struct Step {
    const char* trigger;  // nullptr: no new trigger
    float seconds;
    float brightness;
  };
  // The seconds are increments, not clip times. Closing is read at 0, 0.25, 0.75 and 1.75 s,
  // giving 1, 0.75, 0.25 and 0; the last lies past the one-second clip and shows that black holds.
  // Opening is read at 0, 0.5 and 1.5 s and climbs through 0, 0.5 and 1.
  const Step steps[] = {{"SceneClosing", 0, 1}, {nullptr, 0.25f, 0.75f}, {nullptr, 0.5f, 0.25f},
                        {nullptr, 1, 0},        {"SceneOpening", 0, 0},  {nullptr, 0.5f, 0.5f},
                        {nullptr, 1, 1}};
  for (const Step& step : steps) {
    if (step.trigger) animator.SetTrigger(step.trigger);
    animator.Advance(step.seconds);
    EXPECT_NEAR(Brightness(), step.brightness, 0.02f) << "at " << animator.ClipTime() << " s";
  }
}

TEST_F(OverlayTest, OtherClipsDoNotFade) {
  auto& animator = LoadFadingScene();
  animator.AddClip({"Wiggle", 1, ""});
  animator.MapTrigger("Wiggle", "Wiggle");
  animator.SetTrigger("Wiggle");
  // Halfway through the clip a fade would stand at 0.5, so a result of 0 cannot come from reading
  // it at its start.
  animator.Advance(0.5f);
  EXPECT_FLOAT_EQ(app::render::FadeAmount(*engine::SceneManager::Active()), 0);
}

TEST_F(OverlayTest, AnAdOnScreenCoversEverythingWithItsKindCountdownAndCloseButton) {
  LoadFadingScene();
  auto& ads = adkit::MediationManager::FromDefaultSettings();
  ads.Show(adkit::AdType::Rewarded);
  const auto shown = app::render::AdOnScreen();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->type, adkit::AdType::Rewarded);
  // No frame has run since Show, so the whole watch time is still left.
  EXPECT_FLOAT_EQ(shown->secondsLeft, adkit::DefaultAdSettings().watchSeconds);

  const Surface surface = Draw(640, 360);
  // The white scene is gone under the cover, apart from the cover's own text.
  EXPECT_LT(At(surface, {20, 20}).r, 0.2f);
  const auto close = app::render::AdCloseButton(640, 360);
  // Pixel counts rows from the top, as the button's box does, so the position is used directly,
  // without the flip that At makes.
  const Color button =
      surface.Pixel(static_cast<int>(close.left) + 6, static_cast<int>(close.Center().y));
  EXPECT_GT(button.r, 0.5f);
  EXPECT_LT(button.g, 0.4f);
  int bright = 0;  // the title and the countdown
  // Only rows below the close button are counted, so its own bright pixels cannot stand in for the
  // text.
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (surface.Pixel(x, y).r > 0.8f && y > close.bottom) ++bright;
  EXPECT_GT(bright, 300);
}

TEST_F(OverlayTest, ClosingBeforeTheEndEarnsNothingAfterTheCountdownTheAdCounts) {
  LoadFadingScene();
  auto& ads = adkit::MediationManager::FromDefaultSettings();
  int completed = 0, closed = 0;
  ads.OnRewardedCompleted.Add(this, [&] { ++completed; });
  ads.OnRewardedClosed.Add(this, [&] { ++closed; });

  ads.Show(adkit::AdType::Rewarded);
  // Thirty frames are half a second at 60 frames a second, short of the watch time, so closing now
  // raises the closed event without the completed one.
  Frames(30);
  app::render::CloseAdOnScreen();
  ads.DeliverEvents();
  EXPECT_FALSE(app::render::AdOnScreen());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(closed, 1);

  ads.Show(adkit::AdType::Rewarded);
  // Runs the full watch time plus two frames, so that rounding in the summed frame times cannot
  // leave a remainder. The countdown then stands at exactly 0.
  Frames(static_cast<int>(adkit::DefaultAdSettings().watchSeconds * 60) + 2);
  ASSERT_FLOAT_EQ(app::render::AdOnScreen()->secondsLeft, 0);
  app::render::CloseAdOnScreen();
  ads.DeliverEvents();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(closed, 2);
  // The handlers hold references to the local counters, so they are removed before those go out of
  // scope. They were added under `this`, which is the key for removing them.
  ads.RemoveHandlers(this);
}

TEST_F(OverlayTest, TheBannerShowsAtItsPlaceWhileItIsOnScreen) {
  LoadFadingScene();
  EXPECT_FALSE(app::render::BannerOnScreen(1280, 720));  // no ad kit yet
  auto& banner =
      adkit::MediationManager::FromDefaultSettings().GetBannerView(adkit::BannerSize::Standard);
  banner.SetPosition(adkit::BannerPosition::TopCenter);
  banner.SetActive(true);
  adkit::MediationManager::FromDefaultSettings().DeliverEvents();
  ASSERT_TRUE(banner.IsShown());
  const auto place = app::render::BannerOnScreen(1280, 720);
  ASSERT_TRUE(place);
  EXPECT_FLOAT_EQ(place->top, 0);
  EXPECT_FLOAT_EQ(place->Width(), 320);
  EXPECT_FLOAT_EQ(place->Center().x, 640);

  banner.SetPosition(adkit::BannerPosition::BottomCenter);
  // Boxes are measured from the top, so a banner at the bottom ends at the screen height, 720. The
  // move, and the hiding below, must show at once, with no events delivered in between.
  EXPECT_FLOAT_EQ(app::render::BannerOnScreen(1280, 720)->bottom, 720);
  banner.SetActive(false);
  EXPECT_FALSE(app::render::BannerOnScreen(1280, 720));
}

}  // namespace
}  // namespace test
