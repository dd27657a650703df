/*
 * Registers three car templates and builds a scene in which every shop shares one catalogue, so
 * all of them act on the car it currently shows. A test stores the preferences it wants loaded,
 * calls LoadGarage, opens a window by name and moves its sliders; listeners pass each change to
 * the shop, which previews it on the car. Confirm then completes a purchase, while Close without
 * it leaves the shop. The results are read back from the car's parts, the labels and the stored
 * preferences.
 */
#pragma once
// A small garage for the tuning tests: test cars with the layout the car appearance reads
// (body group with a two-material body, glass and neon; four wheel parents of five
// children: tyre, three rims, hub), the catalogue, the wallet, and one hidden window per
// shop. Confirmations are sent straight on the channel; the wallet answers them.
#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Projector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menu/GarageFixture.h"
#include "src/menu/CarSelection.h"
#include "src/menu/Currency.h"
#include "src/menu/tuning/BoxSlider.h"
#include "src/menu/tuning/CarLoad.h"
#include "src/menu/tuning/Collapse.h"
#include "src/menu/tuning/ColorChange.h"
#include "src/menu/tuning/GlassCustomization.h"
#include "src/menu/tuning/NeonChange.h"
#include "src/menu/tuning/UpgradeButton.h"
#include "src/menu/tuning/WheelsData.h"
#include "src/menu/tuning/WheelsSelection.h"

namespace test {

inline const engine::Color kFactoryPaint{0.2f, 0.4f, 0.8f, 1};
inline const engine::Color kFactoryNeon{0.1f, 0.9f, 1.0f, 1};
// The alpha is deliberately not 0, so a tint loaded over it can be told from the untouched
// material.
inline const engine::Color kGlassTint{0.1f, 0.1f, 0.1f, 0.45f};
inline constexpr float kBodyHeight = 0.5f;

// Car `index` of the test folders; `neon` false leaves child 3 of the body empty.
inline void BuildTestCar(engine::SceneObject& root, int index, bool neon) {
  root.AddComponent<CarLoad>(index);
  engine::SceneObject& body = root.AddChild("Body");
  body.GetTransform().SetLocalPosition({0, kBodyHeight, 0});
  // The renderer starts with one material, Paint, at index 0; the second is pushed behind it, so
  // Hood is index 1. Both begin with the same colour.
  body.AddChild("BodyRenderer")
      .AddComponent<engine::MeshRenderer>(engine::MeshShape::Box, engine::Vec3{1, 1, 1},
                                          engine::Material{"Paint", kFactoryPaint})
      .materials.push_back({"Hood", kFactoryPaint});
  // Has no renderer and only holds place 1, which keeps Glass at child 2 and Neon at child 3.
  // Removing or reordering these children shifts the places of the ones after them.
  body.AddChild("Cabin");
  body.AddChild("Glass").AddComponent<engine::MeshRenderer>(
      engine::MeshShape::Box, engine::Vec3{1, 1, 1}, engine::Material{"Glass", kGlassTint});
  // The child is added even for a car without neon; only the projector is left out, so the body
  // has four children on each car.
  engine::SceneObject& light = body.AddChild("Neon");
  if (neon)
    light.AddComponent<engine::Projector>(engine::Vec2{2, 4},
                                          engine::Material{"Neon", kFactoryNeon});
  engine::SceneObject& wheels = root.AddChild("Wheels");
  for (const char* name : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
    engine::SceneObject& wheel = wheels.AddChild(name);
    // The order matters to code that goes by child index: the tyre is child 0, so rim n is child n
    // + 1, and the hub is child 4.
    for (const char* part : {"Tyre", "Rim0", "Rim1", "Rim2", "Hub"}) wheel.AddChild(part);
  }
}

// Cars "Car0", "Car1", "Car2"; car 2 has no neon projector.
inline void RegisterTuningCars() {
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Car" + std::to_string(i);
    // The builder captures i by value, so it still knows its own car if it runs after the loop has
    // moved on or ended.
    auto prefab = std::make_shared<engine::Template>(
        name, [i](engine::SceneObject& root) { BuildTestCar(root, i, i != 2); });
    engine::Assets::Add(kTestCarsPrefabs, prefab);
    // CarData gets a bare pointer, which owns nothing, and the local prefab goes at the end of
    // each turn. The asset folder has to hold the template for as long as the pointer is used.
    engine::Assets::Add(kTestCarsData,
                        std::make_shared<Korvane::Menu::CarData>(name, prefab.get(), 0));
  }
}

class TuningFixture : public GarageFixture {
 protected:
  // Only the car assets are registered here. The scene waits for LoadGarage, so a test can first
  // set the balance and the stored values.
  void SetUp() override {
    GarageFixture::SetUp();
    RegisterTuningCars();
  }

  // Builds and loads the garage and runs frames past the cars' 0.1 s set-up.
  void LoadGarage(const std::string& sceneName = "TuningGarage") {
    using namespace Korvane::Menu;
    Load(sceneName, [this](engine::Scene& scene) {
      engine::SceneObject& anchor = scene.CreateRoot("CarsAnchor");
      // This one reference goes to all the shops below, which is why ShowCar changes the car for
      // every window at once.
      auto& catalogue = anchor.AddComponent<CarSelection>(anchor, kTestCarsData);
      scene.CreateRoot("Currency").AddComponent<Currency>();
      engine::SceneObject& canvas = scene.CreateRoot("Canvas");
      canvas.AddComponent<engine::Canvas>();
      canvas.AddComponent<engine::RectTransform>();
      BuildColorWindow<ColorChange>(canvas, catalogue, "Paint");
      BuildColorWindow<NeonChange>(canvas, catalogue, "Neon");

      engine::SceneObject& rims = canvas.AddChild("RimsWindow");
      auto& picture = rims.AddChild("RimPicture").AddComponent<engine::Image>();
      // A name outside the wheel data's list, so a test can tell that no shop has set the picture
      // yet.
      picture.picture = "start";
      // 14 is the highest rim index, not the count: the indices run from 0 to 14. 150 is the price
      // of a rim.
      rims.AddComponent<WheelsSelection>(catalogue, wheelsData_, picture, 14, 150);
      rims.SetActive(false);

      engine::SceneObject& glass = canvas.AddChild("GlassWindow");
      auto& tint = glass.AddChild("TintSlider").AddComponent<engine::Slider>();
      auto& glassShop = glass.AddComponent<GlassCustomization>(catalogue, tint);
      // The shop needs the slider and the listener needs the shop, hence the order slider, shop,
      // listener. Capturing the reference binds to the component itself, so the lambda stays valid
      // after this builder returns, as long as the component lives.
      tint.AddValueChangedListener([&glassShop](float) { glassShop.UpdateGlass(); });
      glass.SetActive(false);

      engine::SceneObject& stance = canvas.AddChild("StanceWindow");
      auto& height = stance.AddChild("HeightSlider").AddComponent<engine::Slider>();
      // Offsets below zero lower the body, so the range must reach under 0 for values such as the
      // stored -0.2 of the stance test.
      height.SetMinValue(-0.5f);
      auto& camber = stance.AddChild("CamberSlider").AddComponent<engine::Slider>();
      camber.SetMinValue(-1);
      auto& stanceShop = stance.AddComponent<Collapse>(catalogue, height, camber);
      // Both sliders report to the same method. The new value is dropped because the shop was
      // given both sliders and can read them itself.
      height.AddValueChangedListener([&stanceShop](float) { stanceShop.UpdateCollapse(); });
      camber.AddValueChangedListener([&stanceShop](float) { stanceShop.UpdateCollapse(); });
      stance.SetActive(false);

      engine::SceneObject& upgrades = canvas.AddChild("UpgradeWindow");
      for (const char* key : {"Engine", "Speed", "Brake"}) {
        // The tests find the button and its labels by these names, such as EngineUpgradeLevel. The
        // bare key goes to the component, and with the car's index it forms the preference name,
        // such as Engine0.
        const std::string name = std::string(key) + "Upgrade";
        engine::Button& button = AddButton(upgrades, name);
        auto& level = AddLabel(button.Object(), name + "Level");
        auto& price = AddLabel(button.Object(), name + "Price");
        button.Object().AddComponent<UpgradeButton>(key, catalogue, level, price);
      }
      upgrades.SetActive(false);
    });
    Frames(10);
  }

  engine::SceneObject& Car(int index) const { return *Catalogue().Cars.at(index); }
  // Takes a path from the car's root with slashes between the names. Throwing on a miss names the
  // bad path in the test's failure instead of dereferencing null.
  engine::SceneObject& Part(int car, const std::string& path) const {
    engine::SceneObject* found = Car(car).Find(path);
    if (!found) throw std::runtime_error("no part " + path);
    return *found;
  }
  engine::MeshRenderer& Paint(int car) const {
    return *Part(car, "Body/BodyRenderer").GetComponent<engine::MeshRenderer>();
  }
  engine::Material& Glass(int car) const {
    return Part(car, "Body/Glass").GetComponent<engine::MeshRenderer>()->GetMaterial();
  }
  // For cars 0 and 1 only: car 2 has no projector for GetComponent to find.
  engine::Material& Neon(int car) const {
    return Part(car, "Body/Neon").GetComponent<engine::Projector>()->material;
  }
  engine::Slider& SliderOf(const std::string& name) const { return Get<engine::Slider>(name); }
  // Shows car `index` (the catalogue's step) and runs its start and set-up.
  void ShowCar(int index) {
    Catalogue().SetCarIndex(index, false);
    Frames(10);
  }
  void Open(const std::string& window) { Get(window).SetActive(true); }
  void Close(const std::string& window) { Get(window).SetActive(false); }
  // The message names no shop or item, so the listeners must work out which purchase it completes.
  static void Confirm() { Korvane::Menu::MenuUIEvents::SendConfirmButtonClicked(); }
  // Compares channel by channel, alpha included, and a difference equal to the tolerance still
  // counts as near. With the default, 0.2 and 0.20005 match while 0.2 and 0.2002 do not.
  static bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 1e-4f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
  }

 private:
  // Shop must be constructible from the catalogue, a box slider and a hue slider, and must have
  // UpdateColor. The prefix goes into every object name, so the two colour windows can be told
  // apart when looked up by name.
  template <class Shop>
  static void BuildColorWindow(engine::SceneObject& canvas, CarSelection& catalogue,
                               const std::string& prefix) {
    engine::SceneObject& window = canvas.AddChild(prefix + "Window");
    window.AddComponent<engine::RectTransform>().Stretch();
    auto& hue = window.AddChild(prefix + "HueSlider").AddComponent<engine::Slider>();
    engine::SceneObject& box = window.AddChild(prefix + "Box");
    auto& area = box.AddComponent<engine::RectTransform>().SetAnchoredRect(
        {0, 0}, {0, 0}, {100, 100}, {200, 100}, {0, 0});
    engine::SceneObject& handle = box.AddChild(prefix + "BoxHandle");
    auto& handleRect = handle.AddComponent<engine::RectTransform>().SetAnchoredRect(
        {0, 0}, {0, 0}, {0, 0}, {10, 10});
    auto& boxSlider = box.AddComponent<Korvane::Menu::BoxSlider>(area, handleRect);
    auto& shop = window.AddComponent<Shop>(catalogue, boxSlider, hue);
    hue.AddValueChangedListener([&shop](float) { shop.UpdateColor(); });
    // The box slider keeps a plain list of callbacks without an argument, unlike the hue slider's
    // listener, but both end in UpdateColor.
    boxSlider.OnValueChanged.push_back([&shop] { shop.UpdateColor(); });
    window.SetActive(false);
  }

  // Four pictures serve fifteen rims, so the picture is chosen by the remainder: rim 14 shows the
  // one at index 2.
  Korvane::Menu::WheelsData wheelsData_{"Wheels", {"rim-a", "rim-b", "rim-c", "rim-d"}};
};

}  // namespace test
