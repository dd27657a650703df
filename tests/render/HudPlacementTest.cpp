// Where the window's own drawings and the driving HUD meet: the frame-rate note of
// `play --show-fps` covers no control of any of the game's screens, shown or hidden, on
// the reference screen, a wide phone's and a small one; the flip button sits in the top
// row beside the pause buttons, clear of them and of the banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/render/AdOverlay.h"
#include "app/render/FrameRenderer.h"
#include "content/cars/Cars.h"
#include "content/scenes/Scenes.h"
#include "core/SpineFixture.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerCast.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Slider.h"
#include "kits/ads/MediationManager.h"
#include "src/core/GameSettings.h"

namespace test {
namespace {

// Loads the game's real scenes and compares boxes in screen pixels. The screen size, the control
// scheme, the ad kit and the assets are shared by the whole process, so set-up and tear-down put
// them back around each test.
class HudPlacementTest : public SpineFixture {
 protected:
  // Assets are cleared before the cars are registered, so the clear cannot take away what the
  // registration adds.
  void SetUp() override {
    SpineFixture::SetUp();
    adkit::MediationManager::ResetForTests();
    engine::Assets::Clear();
    content::RegisterCars();
  }
  // Undoes the scheme and screen size a test has set, since both outlive its scene. The ad kit is
  // reset after the base tear-down.
  void TearDown() override {
    Korvane::GameSettings::Current().controlType.reset();
    engine::Input::SetScreenSize({1280, 720});
    SpineFixture::TearDown();
    adkit::MediationManager::ResetForTests();
    engine::Assets::Clear();
  }

  // The controls of the loaded scene, shown or not, that the note's box overlaps.
  static void CollectCovered(const engine::SceneObject& object, const app::render::PixelBox& note,
                             float height, std::vector<std::string>& covered) {
    const bool control = object.GetComponent<engine::Button>() ||
                         object.GetComponent<engine::Slider>() ||
                         object.GetComponent<engine::PointerHandler>();
    if (control) {
      // An object without a screen rectangle cannot cover anything and is passed over, though its
      // children are still visited below.
      if (const auto rect = engine::ScreenRectOf(object)) {
        const auto box = app::render::FromScreenRect(*rect, height);
        if (!box.Intersect(note).IsEmpty()) covered.push_back(object.Path());
      }
    }
    // The descent stands outside the control check, so controls inside other controls or under
    // plain objects are found too. Nothing asks whether an object is active, which is how hidden
    // controls get counted.
    for (const auto& child : object.Children()) CollectCovered(*child, note, height, covered);
  }
  // Returns the paths of the covered controls, empty when the note is clear. The screen size is
  // set before the scene loads and two frames run before the boxes are measured, so the layout
  // belongs to this screen.
  std::vector<std::string> Covered(const std::string& name, void (*build)(engine::Scene&),
                                   engine::Vec2 screen) {
    engine::Input::SetScreenSize(screen);
    engine::Scene& scene = Load(name, build);
    Frames(2);
    const auto note = app::render::NoteBox(static_cast<int>(screen.x), static_cast<int>(screen.y));
    std::vector<std::string> covered;
    for (const auto& root : scene.Roots()) CollectCovered(*root, note, screen.y, covered);
    return covered;
  }
};

// Each screen takes five loads: the garage once, then the city for two schemes in two modes.
// Comparing with an empty list makes a failure print the paths of the covered controls.
TEST_F(HudPlacementTest, TheFrameRateNoteCoversNoControlOfTheGarageOrTheCityInAnyScheme) {
  for (const engine::Vec2 screen :
       {engine::Vec2{1280, 720}, engine::Vec2{2400, 1080}, engine::Vec2{640, 360}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    EXPECT_EQ(Covered("Garage", content::BuildGarageScene, screen), std::vector<std::string>{});
    for (const int scheme : {0, 1}) {
      // The scheme and the mode must be in place before Covered loads the city, as it builds the
      // scene anew on each call.
      Korvane::GameSettings::Current().controlType = scheme;
      for (const char* mode : {"Levels", "City"}) {
        SCOPED_TRACE(std::string(mode) + ", scheme " + std::to_string(scheme));
        engine::Preferences::SetText("CurrentScene", mode);
        EXPECT_EQ(Covered("City", content::BuildCityScene, screen), std::vector<std::string>{});
      }
    }
  }
}

TEST_F(HudPlacementTest, TheFlipButtonSitsBesideThePauseButtonsClearOfTheBanner) {
  for (const engine::Vec2 screen : {engine::Vec2{1280, 720}, engine::Vec2{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    engine::Input::SetScreenSize(screen);
    engine::Scene& scene = Load("City", content::BuildCityScene);
    auto& banner =
        adkit::MediationManager::FromDefaultSettings().GetBannerView(adkit::BannerSize::Standard);
    banner.SetPosition(adkit::BannerPosition::TopCenter);
    banner.SetActive(true);
    Frames(2);
    const auto bannerBox =
        app::render::BannerOnScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // Stops the test here if there is no banner, because its box is dereferenced below.
    ASSERT_TRUE(bannerBox);
    const auto box = [&](const char* name) {
      return app::render::FromScreenRect(*engine::ScreenRectOf(*scene.Find(name)), screen.y);
    };
    const auto flip = box("FlipButton"), pause = box("PauseButton"), restart = box("RestartButton");
    // The expected order from left to right is pause, restart, flip, banner. The comparisons are
    // strict, so edges that merely touch fail as well.
    EXPECT_GT(flip.left, restart.right);
    EXPECT_GT(restart.left, pause.right);
    EXPECT_LT(flip.right, bannerBox->left);
    EXPECT_EQ(flip.top, pause.top) << "one row";
    EXPECT_EQ(flip.bottom, pause.bottom);
  }
}

}  // namespace
}  // namespace test
