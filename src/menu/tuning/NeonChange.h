#pragma once
// The neon shop: previews and sells the colour of the shown car's underglow. Without
// bought neon a reset falls back to keys nothing writes, so the glow goes black.
#include "src/menu/tuning/ColorShop.h"

namespace engine {
class Projector;
}

namespace Korvane::Menu {

using NeonChanged = ColorEvent;

class NeonChange : public ColorShop {
 public:
  static constexpr const char* H = "NH";
  static constexpr const char* S = "NS";
  static constexpr const char* V = "NV";

  NeonChange(CarSelection& carSelection, BoxSlider& boxSlider, engine::Slider& hSlider,
             int price = 100)
      : ColorShop({H, S, V, "DNH", "DNS", "DNV"}, carSelection, boxSlider, hSlider, price) {}

  // Heard by the car models (their neon projector).
  NeonChanged OnNeonChanged{"NeonChange.OnNeonChanged"};

 protected:
  std::optional<engine::Color> ShownCarColor() const override;
  ColorEvent& Changed() override { return OnNeonChanged; }
  void SendWindowActivated() override;

 private:
  // Child 0, then its child 3, of the shown car.
  engine::Projector* GetCarBodyRenderer() const;
};

}  // namespace Korvane::Menu
