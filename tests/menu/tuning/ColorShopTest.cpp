// The paint and neon shops with their box slider and colour box: previews, purchases,
// shortfalls and leaving the shop.
#include <cmath>

#include "engine/ui/RawImage.h"
#include "menu/tuning/TuningFixture.h"
#include "src/menu/tuning/ColorBox.h"

namespace test {
namespace {

using engine::Preferences;
using namespace Korvane::Menu;

// Plays a visit to the paint and neon shops: open a window, move the controls, confirm or leave,
// then compare the car's colour, the saved keys and the balance. Hue comes from a slider,
// saturation and value from the box slider, and each change is previewed on the car. A paid
// confirmation saves the three numbers under keys ending in the car's index, with an N in front
// for neon; the factory paint has its own D keys. The later tests take the box slider and the
// colour box by themselves.
class ColorShopTest : public TuningFixture {
 protected:
  BoxSlider& Box(const std::string& prefix) { return Get<BoxSlider>(prefix + "Box"); }
  // Moves both controls of a colour shop, as the player would.
  void Choose(const std::string& prefix, float h, float s, float v) {
    SliderOf(prefix + "HueSlider").SetValue(h);
    Box(prefix).SetValue(s, v);
  }
};

TEST_F(ColorShopTest, OpeningShowsTheCarsColourAndLeavingPaintsTheFactoryColourBack) {
  LoadGarage();
  Open("PaintWindow");
  float h = 0, s = 0, v = 0;
  kFactoryPaint.ToHSV(h, s, v);
  EXPECT_FLOAT_EQ(SliderOf("PaintHueSlider").Value(), h);
  EXPECT_FLOAT_EQ(Box("Paint").GetValue().x, s);
  EXPECT_FLOAT_EQ(Box("Paint").GetValue().y, v);

  Choose("Paint", 0, 1, 1);
  // Checking the second material shows that the preview reaches beyond the renderer's first one.
  EXPECT_TRUE(Near(Paint(0).materials[1].color, {1, 0, 0, 1}));
  // The factory keys are what a reset reads: change them and leave.
  Preferences::SetFloat("DH0", 1.0f / 3);
  Close("PaintWindow");
  EXPECT_TRUE(Near(Paint(0).GetMaterial().color, engine::Color::FromHSV(1.0f / 3, s, v)));
  EXPECT_FALSE(Preferences::HasKey("H0"));
}

TEST_F(ColorShopTest, APaidPurchaseStoresExactlyTheSliderPositions) {
  SetBalance(100);
  LoadGarage();
  ShowCar(1);
  Open("PaintWindow");
  Choose("Paint", 0.3f, 0.8f, 0.6f);
  Get<ColorChange>("PaintWindow").SaveColor();
  Confirm();
  EXPECT_EQ(Balance(), 0);
  // The comparison is exact because the slider positions themselves are stored; a trip through
  // red, green and blue could change the last bits.
  EXPECT_EQ(Preferences::GetFloat("H1"), 0.3f);
  EXPECT_EQ(Preferences::GetFloat("S1"), 0.8f);
  EXPECT_EQ(Preferences::GetFloat("V1"), 0.6f);
  EXPECT_FALSE(Preferences::HasKey("H0"));
  EXPECT_EQ(engine::Log::Lines().back().text, "Buy");
  Close("PaintWindow");
  EXPECT_TRUE(Near(Paint(1).GetMaterial().color, engine::Color::FromHSV(0.3f, 0.8f, 0.6f)));
}

TEST_F(ColorShopTest, AShortfallPutsTheStoredColourBackAndStoresNothing) {
  // A purchase costs 100, so 80 falls short.
  SetBalance(80);
  Preferences::SetFloat("H0", 0.5f);  // S0 and V0 missing: each falls back on its own
  LoadGarage();
  Open("PaintWindow");
  Choose("Paint", 0.9f, 1, 1);
  Confirm();
  EXPECT_EQ(Balance(), 80);
  EXPECT_EQ(Preferences::GetFloat("H0"), 0.5f);
  EXPECT_FALSE(Preferences::HasKey("S0"));
  float h = 0, s = 0, v = 0;
  kFactoryPaint.ToHSV(h, s, v);
  // The hue comes from the saved H0, while saturation and value come from the factory paint
  // because their keys are missing.
  EXPECT_TRUE(Near(Paint(0).GetMaterial().color, engine::Color::FromHSV(0.5f, s, v)));
  EXPECT_NEAR(SliderOf("PaintHueSlider").Value(), 0.5f, 1e-5f);
}

TEST_F(ColorShopTest, AClosedShopIgnoresConfirmations) {
  // The balance would cover five purchases, so only the closed window can stop this one.
  SetBalance(500);
  LoadGarage();
  Open("PaintWindow");
  Close("PaintWindow");
  Confirm();
  EXPECT_EQ(Balance(), 500);
  EXPECT_FALSE(Preferences::HasKey("H0"));
}

TEST_F(ColorShopTest, NeonWithoutABoughtColourGoesBlackOnLeavingAndABoughtOneStays) {
  SetBalance(100);
  LoadGarage();
  Open("NeonWindow");
  float h = 0, s = 0, v = 0;
  kFactoryNeon.ToHSV(h, s, v);
  EXPECT_FLOAT_EQ(SliderOf("NeonHueSlider").Value(), h);
  Close("NeonWindow");
  // Unlike paint, neon that was never bought does not return to its factory colour on leaving: it
  // turns black.
  EXPECT_EQ(Neon(0).color, (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(Paint(0).GetMaterial().color, kFactoryPaint);  // the paint is another shop's

  Open("NeonWindow");
  Choose("Neon", 0.5f, 1, 1);
  Confirm();
  Close("NeonWindow");
  EXPECT_EQ(Preferences::GetFloat("NH0"), 0.5f);
  EXPECT_TRUE(Near(Neon(0).color, {0, 1, 1, 1}));
}

TEST_F(ColorShopTest, NeonShopLeavesItsSlidersForACarWithoutNeon) {
  LoadGarage();
  ShowCar(2);
  // The value serves as a marker: car 2 has no neon to read, so opening the shop must leave it in
  // place.
  SliderOf("NeonHueSlider").SetValue(0.25f);
  Open("NeonWindow");
  EXPECT_FLOAT_EQ(SliderOf("NeonHueSlider").Value(), 0.25f);
  Close("NeonWindow");
}

TEST_F(ColorShopTest, BoxSliderSetValuePlacesTheHandleInUnitsAndNotifiesOnce) {
  LoadGarage();
  BoxSlider& box = Box("Paint");
  int raised = 0;
  box.OnValueChanged.push_back([&raised] { ++raised; });
  // The handle lands at 0.5 * 200 = 100 and 0.25 * 100 = 25. Both axes change in one call, which
  // must notify once and not once per axis.
  box.SetValue(0.5f, 0.25f);  // the area is 200 x 100
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Get<engine::RectTransform>("PaintBoxHandle").anchoredPosition, engine::Vec2(100, 25));
  EXPECT_EQ(box.GetValue(), engine::Vec2(0.5f, 0.25f));
}

TEST_F(ColorShopTest, BoxSliderDragsAreClampedToTheArea) {
  LoadGarage();
  Open("PaintWindow");
  BoxSlider& box = Box("Paint");
  // The area's lower-left corner is at (100, 100) on the 1280 x 720 reference screen.
  struct Case {
    engine::Vec2 pointer;
    engine::Vec2 value;
    engine::Vec2 handle;
  };
  // The first pointer is 50 right of and 25 above the corner: 50 / 200 and 25 / 100 both give
  // 0.25. The other two lie outside and stop at the far and near corners. The order matters, since
  // the check after the loop expects the zero saturation and value left by the last case.
  for (const Case& c : {Case{{150, 125}, {0.25f, 0.25f}, {50, 25}},
                        Case{{900, 700}, {1, 1}, {200, 100}}, Case{{0, 0}, {0, 0}, {0, 0}}}) {
    engine::PointerEvent event;
    // Pointer events are in screen pixels, so the reference position is multiplied by the canvas
    // scale.
    event.position = c.pointer * engine::SceneManager::Active()
                                     ->Find("Canvas")
                                     ->GetComponent<engine::Canvas>()
                                     ->ScaleFactor();
    box.OnDrag(event);
    EXPECT_EQ(box.GetValue(), c.value);
    EXPECT_EQ(Get<engine::RectTransform>("PaintBoxHandle").anchoredPosition, c.handle);
  }
  // The car follows the drag.
  EXPECT_EQ(Paint(0).GetMaterial().color,
            engine::Color::FromHSV(SliderOf("PaintHueSlider").Value(), 0, 0));
}

TEST_F(ColorShopTest, ADragThatCannotBePlacedInTheAreaIsIgnored) {
  LoadGarage();
  // A click area under no canvas has no screen position to measure from.
  engine::SceneObject& loose = engine::SceneManager::Active()->CreateRoot("Loose");
  auto& area = loose.AddComponent<engine::RectTransform>();
  auto& handle = loose.AddChild("Handle").AddComponent<engine::RectTransform>();
  auto& box = loose.AddComponent<BoxSlider>(area, handle);
  int raised = 0;
  box.OnValueChanged.push_back([&raised] { ++raised; });
  engine::PointerEvent event;
  event.position = {10, 10};
  // The drag must end without a notification and leave both the value and the handle at zero.
  box.OnDrag(event);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(box.GetValue(), engine::Vec2(0, 0));
  EXPECT_EQ(handle.anchoredPosition, engine::Vec2(0, 0));
}

TEST_F(ColorShopTest, ColorBoxDrawsSaturationAcrossAndValueUpWithANewPictureEachFrame) {
  LoadGarage();
  auto& hue = SliderOf("PaintHueSlider");
  hue.SetValue(0);
  engine::SceneObject& picture = Get("Canvas").AddChild("Picture");
  auto& image = picture.AddComponent<engine::RawImage>();
  picture.AddComponent<ColorBox>(&hue);
  Frames(1);
  ASSERT_TRUE(image.texture);
  // A copy of the pixels, so the later comparison does not depend on what happens to the picture
  // itself.
  const engine::Texture texture = *image.texture;
  ASSERT_EQ(texture.width, 128);
  ASSERT_EQ(texture.height, 128);
  for (int x : {0, 64, 127}) EXPECT_EQ(texture.Pixel(x, 0), (engine::Color{0, 0, 0, 1}));
  // Pixel 127 of 128 stands for 127 / 128, about 0.992, so the top row never reaches full value.
  const float top = 127.0f / 128;
  // Stored as bytes: compare with the byte each channel rounds to.
  auto byte = [](float channel) { return std::round(channel * 255) / 255; };
  EXPECT_FLOAT_EQ(texture.Pixel(0, 127).r, byte(top));
  EXPECT_EQ(texture.Pixel(0, 127).r, texture.Pixel(0, 127).b);
  EXPECT_LT(texture.Pixel(0, 64).r, texture.Pixel(0, 127).r);
  const engine::Color corner = engine::Color::FromHSV(0, top, top);
  EXPECT_FLOAT_EQ(texture.Pixel(127, 127).r, byte(corner.r));
  EXPECT_FLOAT_EQ(texture.Pixel(127, 127).g, byte(corner.g));

  // This second reference matters: a picture held by its raw image alone is redrawn in place, as
  // ColorBoxTest checks. While the test holds it too, the next hue has to go into a new picture
  // and the old pixels stay.
  const std::shared_ptr<engine::Texture> before = image.texture;
  hue.SetValue(0.5f);
  Frames(1);
  EXPECT_NE(image.texture, before);
  EXPECT_EQ(before->Pixel(127, 127), texture.Pixel(127, 127));   // a new picture, not a redraw
  EXPECT_FLOAT_EQ(image.texture->Pixel(127, 127).g, byte(top));  // cyan side now
}

}  // namespace
}  // namespace test
