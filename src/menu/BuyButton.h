#pragma once
// The buy button inside the price panel: asks to confirm the shown car's price, charges
// it on confirmation and marks the car owned once the wallet took the money. It listens
// only while the price panel is shown, so no other shop's confirmation buys a car.
#include "engine/Component.h"

namespace engine {
class Button;
}

namespace Korvane::Menu {

class CarSelection;

class BuyButton : public engine::Component {
 public:
  static constexpr const char* BoughtKey = "BoughtCar";
  static constexpr const char* CarIndexKey = "CarIndex";

  explicit BuyButton(CarSelection& carSelection) : _carSelection(&carSelection) {}

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void TryBuy();
  void Buy();

 private:
  void AskToConfirm();

  CarSelection* _carSelection;
  engine::Button* _button = nullptr;
};

}  // namespace Korvane::Menu
