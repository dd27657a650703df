#pragma once
// The window-tint shop: the slider previews the windows' opacity on the shown car (0
// clear, 1 opaque); the buy button asks to confirm the price; a paid purchase stores the
// tint for the shown car. Opening, leaving and a shortfall load the stored tint into the
// slider, whose change callback puts it on the car.
#include "engine/Component.h"
#include "src/core/Channel.h"

namespace engine {
class Slider;
}

namespace Korvane::Menu {

template <class Shop>
struct PurchaseHandlers;

class CarSelection;

// The tint and the car index it is for.
using GlassChanged = Channel<float, int>;

class GlassCustomization : public engine::Component {
 public:
  static constexpr const char* GlassKey = "Glass";

  GlassCustomization(CarSelection& carSelection, engine::Slider& slider, float defaultValue = 0.24f,
                     int price = 100)
      : _carSelection(&carSelection),
        _slider(&slider),
        _defaultValue(defaultValue),
        _price(price) {}

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void UpdateGlass();
  void LoadGlass();
  void SaveGlass();
  void TryBuy();

  // Heard by the car models (their glass).
  GlassChanged OnGlassChanged{"GlassCustomization.OnGlassChanged"};

 private:
  // Buy, the restore on a shortfall and TryBuy, for the purchase channels.
  static PurchaseHandlers<GlassCustomization> Handlers();
  void Buy();

  CarSelection* _carSelection;
  engine::Slider* _slider;
  float _defaultValue;
  int _price;
};

}  // namespace Korvane::Menu
