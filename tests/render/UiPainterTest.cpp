/*
 * Draws small UI scenes through the renderer and checks the painted pixels. A test builds a canvas
 * with LoadUiScene or Load, adds images, labels or raw textures, calls Draw and samples the
 * returned surface. Layout is written in canvas units of 1280 x 720, while samples are taken in
 * surface pixels, so positions are scaled by kQuarter at the default surface size. At counts y
 * from the bottom, whereas the loops over Pixel count rows from the top. A changed property shows
 * up only in a surface drawn after the change, so the order of edits and Draw calls matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"
#include "app/render/PictureStyles.h"
#include "app/render/UiPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

namespace test {
namespace {

class UiPainterTest : public RenderFixture {};

// A 320 x 180 surface shows the 1280 x 720 canvas at a quarter of its units.
constexpr float kQuarter = 0.25f;

TEST_F(UiPainterTest, EveryPictureStyleShowsItsColourInsideItsRectangleAndNothingOutside) {
  auto styles = app::render::KnownPictureStyles();
  // An image with no style and one with an unknown name must paint just as the listed styles do,
  // so both run through the same checks.
  styles.push_back("");
  styles.push_back("no-such-style");
  for (const auto& style : styles) {
    SCOPED_TRACE("style \"" + style + "\"");
    auto& canvas = LoadUiScene();
    // The rectangle covers 400 to 800 across and 200 to 600 up. Its centre (600, 400) lands on
    // pixel (150, 100), and the outside probe at x 300 is 100 units left of the edge.
    AddImage(canvas, "Shown", {400, 200}, {400, 400}, kRed, style);
    const Surface surface = Draw();
    const Color center = At(surface, Vec2(600, 400) * kQuarter);
    // The star not earned is the one style drawn darker than its tint.
    const Color tint = style == "star-dim" ? Color{kRed.r * 0.3f, 0, 0, 1} : kRed;
    EXPECT_TRUE(Near(center, tint, 0.05f)) << Text(center);
    const Color outside = At(surface, Vec2(300, 400) * kQuarter);
    EXPECT_TRUE(Near(outside, {0, 0, 0, 1})) << Text(outside);
  }
}

TEST_F(UiPainterTest, UnknownPictureFillsItsWholeRectangleLikeAPlainOne) {
  auto& canvas = LoadUiScene();
  AddImage(canvas, "Shown", {400, 200}, {400, 400}, kRed, "no-such-style");
  // At a quarter scale the rectangle covers pixels 100 to 199 across and 50 to 149 up. The probes
  // land at (100.5, 50.5) and (199.5, 149.5), the outermost pixels of two opposite corners.
  const Surface surface = Draw();
  // Just inside the corners: a rounded style would leave them black.
  EXPECT_TRUE(Near(At(surface, Vec2(402, 202) * kQuarter), kRed));
  EXPECT_TRUE(Near(At(surface, Vec2(798, 598) * kQuarter), kRed));
}

TEST_F(UiPainterTest, FillAmountDrawsOnlyThatPartFromTheLeft) {
  struct Case {
    float fill;
    bool leftShown, rightShown;
  };
  // A fill of 0.25 covers 320 of the 1280 units, so the probe at x 100 is lit and the one at 1180
  // is not. The last two cases pin the clamping: -3 looks like 0 and 7 looks like 1.
  for (const Case& c : {Case{0.25f, true, false}, Case{0, false, false}, Case{1, true, true},
                        Case{-3, false, false}, Case{7, true, true}}) {
    SCOPED_TRACE("fill " + std::to_string(c.fill));
    // The scene is loaded anew for each case: a full bar left from an earlier case would hide an
    // empty one.
    auto& canvas = LoadUiScene();
    AddImage(canvas, "Bar", {0, 300}, {1280, 120}, kGreen).fillAmount = c.fill;
    const Surface surface = Draw();
    EXPECT_EQ(Near(At(surface, Vec2(100, 360) * kQuarter), kGreen), c.leftShown);
    EXPECT_EQ(Near(At(surface, Vec2(1180, 360) * kQuarter), kGreen), c.rightShown);
  }
}

// A star centred in a band across the screen: the offset moves it by shares of the band
// and what leaves one side comes back in at the other, never outside the band.
TEST_F(UiPainterTest, ATextureOffsetMovesThePictureAndWrapsItInsideItsRectangle) {
  struct Case {
    Vec2 offset;
    bool centre, leftEnd, rightEnd, topEnd, bottomEnd;
  };
  // Offsets count in whole bands and wrap. A shift of 0.5 moves the star 640 units, so half of it
  // shows at either end; -1.5 lands in the same place, and 3 brings it back to the centre.
  // Vertically 0.5 is 100 units, which splits the star between the top and bottom edges.
  const Case cases[] = {
      {{0, 0}, true, false, false, false, false},    {{0.5f, 0}, false, true, true, false, false},
      {{-1.5f, 0}, false, true, true, false, false}, {{3, 0}, true, false, false, false, false},
      {{0, 0.5f}, false, false, false, true, true},
  };
  // The band spans 260 to 460 in height. The edge probes at 456 and 263 lie just inside it, and
  // those at 470 and 250 lie 10 units outside, where a wrapped star must not spill.
  const Vec2 band{0, 260}, size{1280, 200};
  for (const Case& c : cases) {
    SCOPED_TRACE("offset " + std::to_string(c.offset.x) + " " + std::to_string(c.offset.y));
    auto& canvas = LoadUiScene();
    AddImage(canvas, "Band", band, size, kRed, "star").textureOffset = c.offset;
    const Surface surface = Draw();
    const auto red = [&](Vec2 at) { return Near(At(surface, at * kQuarter), kRed, 0.05f); };
    EXPECT_EQ(red({640, 360}), c.centre);
    EXPECT_EQ(red({4, 360}), c.leftEnd);
    EXPECT_EQ(red({1275, 360}), c.rightEnd);
    EXPECT_EQ(red({650, 456}), c.topEnd);
    EXPECT_EQ(red({650, 263}), c.bottomEnd);
    EXPECT_FALSE(red({640, 470})) << "above the band";
    EXPECT_FALSE(red({640, 250})) << "below the band";
  }
}

TEST_F(UiPainterTest, LabelDrawsItsTextInItsColourInsideItsRectangle) {
  auto& canvas = LoadUiScene();
  auto& label = AddRect(canvas, "Caption", {0, 300}, {1280, 120}).AddComponent<engine::Label>();
  label.text = "Garage 1250";
  label.fontSize = 80;
  label.color = kGreen;
  const Surface surface = Draw(640, 360);
  int green = 0, elsewhere = 0;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) {
      const Color c = surface.Pixel(x, y);
      // At 640 x 360 one canvas unit is half a pixel, so the band's 300 to 420 becomes 150 to 210
      // pixels from the bottom. Pixel counts from the top, hence the subtraction from 360.
      const bool inRow = y >= 360 - 210 && y < 360 - 150;  // rows of the 300..420 band
      // Dim glyph edges, at or below half green, are left out of both totals, so the zero expected
      // elsewhere is about clearly green pixels.
      if (c.g > 0.5f && c.r < 0.1f && c.b < 0.1f) (inRow ? green : elsewhere) += 1;
    }
  EXPECT_GT(green, 200);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(UiPainterTest, LabelAlignmentMovesTheTextAcrossItsRectangle) {
  // Returns the mean x of the bright pixels, which follows the text without depending on the shape
  // of its letters. The label keeps its default colour, so this relies on that colour having red
  // above one half. The -1 avoids dividing by zero when nothing was lit.
  auto inkCentre = [this](engine::TextAlignment alignment) {
    auto& canvas = LoadUiScene();
    auto& label = AddRect(canvas, "Caption", {0, 300}, {1280, 120}).AddComponent<engine::Label>();
    label.text = "Buy";
    label.fontSize = 60;
    label.alignment = alignment;
    const Surface surface = Draw(640, 360);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < surface.Height(); ++y)
      for (int x = 0; x < surface.Width(); ++x)
        if (surface.Pixel(x, y).r > 0.5f) sum += x, ++count;
    return count ? sum / count : -1.0;
  };
  const double left = inkCentre(engine::TextAlignment::Left);
  const double center = inkCentre(engine::TextAlignment::Center);
  const double right = inkCentre(engine::TextAlignment::Right);
  // The surface is 640 pixels wide: centred text averages near 320, and the outer limits leave 100
  // pixels at either side.
  EXPECT_LT(left, 100);
  EXPECT_NEAR(center, 320, 20);
  EXPECT_GT(right, 540);
}

TEST_F(UiPainterTest, ButtonLooksDarkerWhilePressedAndGreyWhileItCannotBeUsed) {
  auto& canvas = LoadUiScene();
  auto& image = AddImage(canvas, "Buy", {400, 200}, {400, 200}, {0.2f, 0.45f, 0.85f, 1}, "button");
  auto& button = image.Object().AddComponent<engine::Button>();
  const Vec2 face = Vec2(600, 320) * kQuarter;
  const Color normal = At(Draw(), face);

  engine::Input::MovePointer({600, 300});
  engine::Input::PressPointer();
  // The button takes up the pointer state during a frame, so one must run between pressing and
  // reading State.
  Frames(1);
  ASSERT_EQ(button.State(), engine::Button::VisualState::Pressed);
  const Color pressed = At(Draw(), face);
  EXPECT_LT(pressed.b, normal.b - 0.1f);
  // Darkening multiplies the channels by a common factor, which leaves red over blue at about 0.2
  // / 0.85 = 0.24. Comparing the ratio catches a tint that shifts the hue.
  EXPECT_NEAR(pressed.r / pressed.b, normal.r / normal.b, 0.05f);  // the same hue, darker

  // The press is ended first, so the grey that follows comes from interactable and not from a
  // button still held down.
  engine::Input::ReleasePointer();
  Frames(1);
  button.interactable = false;
  const Color disabled = At(Draw(), face);
  EXPECT_NEAR(disabled.r, disabled.g, 0.02f);
  EXPECT_NEAR(disabled.g, disabled.b, 0.02f);
}

TEST_F(UiPainterTest, HigherSortOrderDrawsOnTopWhateverTheSceneOrder) {
  Load("Ui", [](engine::Scene& scene) {
    // The canvas with order 5 is created first. Painting in creation order would leave red on top,
    // so green proves that the sort order decides.
    AddImage(AddCanvas(scene, "Top", 5), "Green", {0, 0}, {1280, 720}, kGreen);
    AddImage(AddCanvas(scene, "Bottom", 0), "Red", {0, 0}, {1280, 720}, kRed);
  });
  EXPECT_TRUE(Near(At(Draw(), {160, 90}), kGreen));
}

TEST_F(UiPainterTest, HiddenObjectsAndDisabledCanvasesDrawNothing) {
  engine::Scene& scene = Load("Ui", [](engine::Scene& built) {
    AddImage(AddCanvas(built, "Shown"), "Hidden", {0, 0}, {1280, 720}, kRed);
    AddImage(AddCanvas(built, "Off"), "Blue", {0, 0}, {1280, 720}, kBlue);
  });
  // Two separate ways of hiding are covered: an inactive object on a canvas that stays enabled,
  // and an active image on a disabled canvas. Either one painting would light the whole surface.
  scene.Find("Hidden")->SetActive(false);
  scene.Find("Off")->GetComponent<engine::Canvas>()->SetEnabled(false);
  EXPECT_EQ(LitPixels(Draw()), 0);
}

TEST_F(UiPainterTest, RawImageStretchesItsTextureTheRightWayUpAndTintsIt) {
  auto& canvas = LoadUiScene();
  auto& raw = AddRect(canvas, "Swatch", {0, 0}, {1280, 720}).AddComponent<engine::RawImage>();
  raw.texture = std::make_shared<engine::Texture>(2, 2);
  raw.texture->SetPixel(0, 0, kRed);  // row 0 is the bottom row
  raw.texture->SetPixel(1, 0, kGreen);
  raw.texture->SetPixel(0, 1, kBlue);
  raw.texture->SetPixel(1, 1, {1, 1, 1, 1});
  raw.color = {1, 1, 0.5f, 1};
  const Surface surface = Draw();
  // Each texel covers 160 x 90 pixels, and the probes stay well away from the borders between
  // them. The tint halves blue, so the blue texel becomes 0.5 and white becomes (1, 1, 0.5), while
  // red and green have no blue to lose.
  EXPECT_TRUE(Near(At(surface, {40, 40}), kRed));
  EXPECT_TRUE(Near(At(surface, {280, 40}), kGreen));
  EXPECT_TRUE(Near(At(surface, {40, 140}), {0, 0, 0.5f, 1}));
  EXPECT_TRUE(Near(At(surface, {280, 140}), {1, 1, 0.5f, 1}));
}

TEST_F(UiPainterTest, LayoutFollowsTheSurfaceSizeAndGivesTheScreenSizeBack) {
  auto& canvas = LoadUiScene();
  AddImage(canvas, "Corner", {0, 0}, {640, 360}, kRed);
  // Sets a known screen size before drawing at other sizes, so the last check can tell that Draw
  // put it back.
  engine::Input::SetScreenSize({1280, 720});
  for (const Vec2 size : {Vec2(320, 180), Vec2(1280, 720), Vec2(100, 100)}) {
    SCOPED_TRACE(Text({size.x, size.y, 0, 1}));
    const Surface surface = Draw(static_cast<int>(size.x), static_cast<int>(size.y));
    // Heights match the canvas: the square covers the lower half of the height, and half
    // the reference height's worth of width from the left.
    const float unit = size.y / 720;
    // On the 100 x 100 surface a unit is 100 / 720, about 0.139 pixels, so the square is about
    // 88.9 wide and 50 high. The probes at (87.5, 48.6) and (90.3, 51.4) straddle its corner.
    EXPECT_TRUE(Near(At(surface, {630 * unit, 350 * unit}), kRed));
    EXPECT_FALSE(Near(At(surface, {650 * unit, 370 * unit}), kRed));
  }
  EXPECT_EQ(engine::Input::ScreenSize(), Vec2(1280, 720));
}

TEST_F(UiPainterTest, TranslucentImagesBlendOverWhatIsBelow) {
  auto& canvas = LoadUiScene();
  AddImage(canvas, "Red", {0, 0}, {1280, 720}, kRed);
  AddImage(canvas, "Veil", {0, 0}, {1280, 720}, {0, 0, 1, 0.5f});
  // The veil is added later and lies on top. Half its blue plus half the red below gives (0.5, 0,
  // 0.5).
  EXPECT_TRUE(Near(At(Draw(), {160, 90}), {0.5f, 0, 0.5f, 1}));
}

TEST_F(UiPainterTest, EachChangeOfWhatTheUiShowsReachesTheNextFrame) {
  // The renderer keeps the painted UI between frames: every kind of change must still
  // show in the very next frame, and an unchanged frame looks the same.
  auto& canvas = LoadUiScene();
  auto& image = AddImage(canvas, "Panel", {0, 0}, {640, 720}, kRed);
  auto& raw = AddRect(canvas, "Swatch", {640, 0}, {640, 720}).AddComponent<engine::RawImage>();
  raw.texture = std::make_shared<engine::Texture>(1, 1);
  raw.texture->SetPixel(0, 0, kGreen);
  // In canvas units these are (320, 360) and (960, 360), the middles of the panel and the swatch.
  const Vec2 left{80, 90}, right{240, 90};
  Surface frame = Draw();
  EXPECT_TRUE(Near(At(frame, left), kRed));
  EXPECT_TRUE(Near(At(frame, right), kGreen));
  EXPECT_EQ(Draw().Bytes(), frame.Bytes()) << "nothing changed";

  image.color = kBlue;
  EXPECT_TRUE(Near(At(Draw(), left), kBlue)) << "a colour";
  // A quarter of the 640-unit panel is 160 units, or 40 pixels, so the probe at pixel 80 is no
  // longer covered.
  image.fillAmount = 0.25f;
  EXPECT_TRUE(Near(At(Draw(), left), {0, 0, 0, 1})) << "a fill amount";
  // The texture object stays the same and only its contents change, so comparing texture pointers
  // would not be enough to notice this.
  raw.texture->SetPixel(0, 0, kRed);
  EXPECT_TRUE(Near(At(Draw(), right), kRed)) << "a texture's pixels, in place";
  image.fillAmount = 1;
  EXPECT_TRUE(Near(At(Draw(), left), kBlue));
  image.picture = "star";
  EXPECT_TRUE(Near(At(Draw(), left), kBlue, 0.05f)) << "a picture";
  image.textureOffset = {0.5f, 0};
  EXPECT_TRUE(Near(At(Draw(), left), {0, 0, 0, 1})) << "a texture offset";
  // The plain picture and zero offset come back first. Otherwise the probe would still be black
  // from the shifted star and the rectangle change would prove nothing.
  image.picture = "";
  image.textureOffset = {0, 0};
  image.GetComponent<engine::RectTransform>()->SetAnchoredRect({0, 0}, {0, 0}, {0, 0}, {200, 720},
                                                               {0, 0});
  EXPECT_TRUE(Near(At(Draw(), left), {0, 0, 0, 1})) << "a rectangle";
}

}  // namespace
}  // namespace test
