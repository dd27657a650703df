/*
 * Fills the tuning windows with their controls and connects these to the shop components. The shop
 * builders share one path: lay a strip along the bottom of the window, add the sliders, arrows or
 * colour box, create the shop on the window with references to those controls, then add listeners.
 * The order matters, since the shop's constructor needs the controls and the listeners capture the
 * shop. A changed control calls one of the shop's update or index methods, and the buy button
 * calls its save method. Paint and neon share a single template.
 */
#include "content/garage/TuningShops.h"

#include <memory>
#include <string>

#include "content/common/Ui.h"
#include "engine/ui/RawImage.h"
#include "src/menu/tuning/BoxSlider.h"
#include "src/menu/tuning/Collapse.h"
#include "src/menu/tuning/ColorBox.h"
#include "src/menu/tuning/ColorChange.h"
#include "src/menu/tuning/GlassCustomization.h"
#include "src/menu/tuning/NeonChange.h"
#include "src/menu/tuning/WheelsData.h"
#include "src/menu/tuning/WheelsSelection.h"

namespace content::garage {
namespace {

using namespace Korvane::Menu;

// The shop's controls sit in a low, see-through strip along the bottom, below the car.
constexpr engine::Color kStrip{0.10f, 0.12f, 0.16f, 0.8f};

// The strip stretches with the window and stays 40 narrower than it, 20 on each side. It is 140
// high around y = 80, so it runs from 10 to 150 above the bottom edge.
engine::SceneObject& AddControls(engine::SceneObject& window, const std::string& prefix) {
  return AddPanel(window, prefix + "Controls", {{0, 0}, {1, 0}, {0, 80}, {-40, 140}}, kStrip)
      .Object();
}

// The price only forms the caption, 100 giving "BUY 100$". No amount reaches the shop from here,
// so the caption has to agree with what the shop charges. The caller adds the click listener.
engine::Button& AddBuyButton(engine::SceneObject& controls, const std::string& name, int price) {
  return AddButton(controls, name, At({1, 0.5f}, {-150, 0}, {240, 76}),
                   "BUY " + std::to_string(price) + "$", colors::kAccept);
}

void AddCaption(engine::SceneObject& controls, const std::string& name, engine::Vec2 offset,
                const std::string& text) {
  AddLabel(controls, name, At({0.5f, 0.5f}, offset, {300, 30}), text, 22);
}

// A fixed strip of every hue, left to right, behind the hue slider's caption.
std::shared_ptr<engine::Texture> HueStrip() {
  auto strip = std::make_shared<engine::Texture>(64, 1);
  // Pixel x gets hue x / 64, from 0 up to 63/64, one step short of 1, where red would come round
  // again. Without the cast the division would be between integers and give hue 0 for every pixel.
  for (int x = 0; x < strip->width; ++x)
    strip->SetPixel(x, 0, engine::Color::FromHSV(static_cast<float>(x) / strip->width, 1, 1));
  return strip;
}

// Shop is the component to attach, ColorChange or NeonChange here. It must take the catalogue, the
// box slider and the hue slider in its constructor and offer UpdateColor, SaveColor and Price. The
// prefix keeps the object names of the two windows apart.
template <class Shop>
void BuildColorShop(engine::SceneObject& window, CarSelection& catalogue,
                    const std::string& prefix) {
  engine::SceneObject& controls = AddControls(window, prefix);

  // The box's pivot is its lower-left corner, and the handle is anchored there.
  engine::SceneObject& box =
      AddUiObject(controls, prefix + "Box", {{0, 0.5f}, {0, 0.5f}, {30, -60}, {120, 120}, {0, 0}});
  box.AddComponent<engine::RawImage>();
  engine::SceneObject& handle =
      AddPanel(box, prefix + "BoxHandle", {{0, 0}, {0, 0}, {0, 0}, {26, 26}}, colors::kText,
               "handle")
          .Object();
  // The handle lies over the box and must let the pointer through, so that a press on it lands on
  // the box, which carries the BoxSlider.
  handle.GetComponent<engine::Image>()->raycastTarget = false;

  AddCaption(controls, prefix + "HueCaption", {-60, 40}, "HUE");
  // Has the same centre and width as the hue slider, x = -60 and 440, so the two line up from end
  // to end.
  auto& strip = AddUiObject(controls, prefix + "HueStrip", At({0.5f, 0.5f}, {-60, -30}, {440, 10}))
                    .AddComponent<engine::RawImage>();
  strip.texture = HueStrip();
  strip.raycastTarget = false;
  engine::Slider& hue =
      AddSlider(controls, prefix + "HueSlider", At({0.5f, 0.5f}, {-60, 2}, {440, 26}));
  auto& boxSlider = box.AddComponent<BoxSlider>(*box.GetComponent<engine::RectTransform>(),
                                                *handle.GetComponent<engine::RectTransform>());
  box.AddComponent<ColorBox>(&hue);

  auto& shop = window.AddComponent<Shop>(catalogue, boxSlider, hue);
  // The colour depends on both controls, so a change in either leads to the same UpdateColor. The
  // new value is ignored because the shop already holds the slider.
  hue.AddValueChangedListener([&shop](float) { shop.UpdateColor(); });
  boxSlider.OnValueChanged.push_back([&shop] { shop.UpdateColor(); });
  // Price() is read once, while building, so the caption keeps that number afterwards.
  AddBuyButton(controls, prefix + "BuyButton", shop.Price()).AddClickListener([&shop] {
    shop.SaveColor();
  });
}

// Rim r shows picture r mod 4.
const WheelsData& RimPictures() {
  // With four names, rim 5 shows picture 5 mod 4 = 1, "rim-b". The list is static, so the
  // reference given to the shop outlives the window.
  static const WheelsData pictures("Wheels", {"rim-a", "rim-b", "rim-c", "rim-d"});
  return pictures;
}

}  // namespace

void BuildPaintShop(engine::SceneObject& window, CarSelection& catalogue) {
  BuildColorShop<ColorChange>(window, catalogue, "Paint");
}

void BuildNeonShop(engine::SceneObject& window, CarSelection& catalogue) {
  BuildColorShop<NeonChange>(window, catalogue, "Neon");
}

void BuildRimsShop(engine::SceneObject& window, CarSelection& catalogue) {
  engine::SceneObject& controls = AddControls(window, "Rims");
  auto& previous = AddButton(controls, "PreviousRimButton", At({0.5f, 0.5f}, {-240, 0}, {80, 80}),
                             "", colors::kText, "arrow-left");
  auto& next = AddButton(controls, "NextRimButton", At({0.5f, 0.5f}, {0, 0}, {80, 80}), "",
                         colors::kText, "arrow-right");
  const WheelsData& pictures = RimPictures();
  // Starts on the first picture, so the list must not be empty. At x = -120 the image stands
  // midway between the arrows at -240 and 0.
  engine::Image& picture = AddPanel(controls, "RimPicture", At({0.5f, 0.5f}, {-120, 0}, {120, 120}),
                                    colors::kText, pictures.wheels.front());
  picture.raycastTarget = false;

  auto& shop = window.AddComponent<WheelsSelection>(catalogue, pictures, picture);
  previous.AddClickListener([&shop] { shop.ReduceIndex(); });
  next.AddClickListener([&shop] { shop.AddIndex(); });
  AddBuyButton(controls, "RimBuyButton", 100).AddClickListener([&shop] { shop.SaveWheel(); });
}

void BuildGlassShop(engine::SceneObject& window, CarSelection& catalogue) {
  engine::SceneObject& controls = AddControls(window, "Glass");
  AddCaption(controls, "TintCaption", {-60, 30}, "TINT");
  engine::Slider& tint = AddSlider(controls, "TintSlider", At({0.5f, 0.5f}, {-60, -12}, {440, 26}));
  auto& shop = window.AddComponent<GlassCustomization>(catalogue, tint);
  tint.AddValueChangedListener([&shop](float) { shop.UpdateGlass(); });
  AddBuyButton(controls, "TintBuyButton", 100).AddClickListener([&shop] { shop.SaveGlass(); });
}

void BuildStanceShop(engine::SceneObject& window, CarSelection& catalogue) {
  engine::SceneObject& controls = AddControls(window, "Stance");
  AddCaption(controls, "HeightCaption", {-300, 30}, "HEIGHT");
  // Both ranges of this shop are symmetric, so the middle of either slider means 0.
  engine::Slider& height =
      AddSlider(controls, "HeightSlider", At({0.5f, 0.5f}, {-300, -12}, {320, 26}), -0.15f, 0.15f);
  AddCaption(controls, "CamberCaption", {100, 30}, "CAMBER");
  engine::Slider& camber =
      AddSlider(controls, "CamberSlider", At({0.5f, 0.5f}, {100, -12}, {320, 26}), -1, 1);
  auto& shop = window.AddComponent<Collapse>(catalogue, height, camber);
  // The shop was given both sliders, so neither listener passes its value on and one update serves
  // the two.
  height.AddValueChangedListener([&shop](float) { shop.UpdateCollapse(); });
  camber.AddValueChangedListener([&shop](float) { shop.UpdateCollapse(); });
  AddBuyButton(controls, "StanceBuyButton", Collapse::Price).AddClickListener([&shop] {
    shop.SaveCollapse();
  });
}

}  // namespace content::garage
