#pragma once
// The paint shop: previews and sells the shown car's body colour.
#include "src/menu/tuning/ColorShop.h"

namespace engine {
class MeshRenderer;
}

namespace Korvane::Menu {

using ColorChanged = ColorEvent;

class ColorChange : public ColorShop {
 public:
  static constexpr const char* H = "H";
  static constexpr const char* S = "S";
  static constexpr const char* V = "V";

  ColorChange(CarSelection& carSelection, BoxSlider& boxSlider, engine::Slider& hSlider,
              int price = 100)
      : ColorShop({H, S, V, "DH", "DS", "DV"}, carSelection, boxSlider, hSlider, price) {}

  // Heard by the car models (their body paint).
  ColorChanged OnColorChanged{"ColorChange.OnColorChanged"};

 protected:
  std::optional<engine::Color> ShownCarColor() const override;
  ColorEvent& Changed() override { return OnColorChanged; }
  void SendWindowActivated() override;

 private:
  // Child 0, then its child 0, of the shown car.
  engine::MeshRenderer* GetCarBodyRenderer() const;
};

}  // namespace Korvane::Menu
