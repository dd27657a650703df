#pragma once
// What the paint and neon shops share: a hue slider and a saturation/value box preview a
// colour on the shown car through the shop's own event, the buy button asks to confirm
// the price, a paid purchase stores the slider positions for the shown car, and leaving
// the shop or a shortfall puts the stored colour (else the fallback) back. A shop listens
// to purchases only while its window is shown.
#include <optional>

#include "engine/Color.h"
#include "engine/Component.h"
#include "src/core/Channel.h"

namespace engine {
class Slider;
}

namespace Korvane::Menu {

template <class Shop>
struct PurchaseHandlers;

class BoxSlider;
class CarSelection;

// The preview event's payload: hue, saturation, value and the car index they are for.
using ColorEvent = Channel<float, float, float, int>;

class ColorShop : public engine::Component {
 public:
  // Key prefixes of the bought colour and of the colour a reset falls back to.
  struct Keys {
    const char* h;
    const char* s;
    const char* v;
    const char* fallbackH;
    const char* fallbackS;
    const char* fallbackV;
  };

  void OnEnabled() override;
  void OnDisabled() override;

  void LoadColor();
  void UpdateColor();
  void SaveColor();
  void TryBuy();
  void ResetColor();

  int Price() const { return _price; }

 protected:
  ColorShop(Keys keys, CarSelection& carSelection, BoxSlider& boxSlider, engine::Slider& hSlider,
            int price)
      : _carSelection(&carSelection),
        _boxSlider(&boxSlider),
        _hSlider(&hSlider),
        _price(price),
        keys_(keys) {}

  // The shown car's colour in this shop's part of the car, if the car has that part.
  virtual std::optional<engine::Color> ShownCarColor() const = 0;
  virtual ColorEvent& Changed() = 0;
  virtual void SendWindowActivated() = 0;

  // The shown car's model, or nullptr.
  engine::SceneObject* ShownCar() const;

  CarSelection* _carSelection;
  BoxSlider* _boxSlider;
  engine::Slider* _hSlider;
  int _price;

 private:
  // Buy, the restore on a shortfall and TryBuy, for the purchase channels.
  static PurchaseHandlers<ColorShop> Handlers();
  void Buy();

  Keys keys_;
};

}  // namespace Korvane::Menu
