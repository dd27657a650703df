#pragma once
// The stance shop: the height slider previews the body's offset from its start height,
// the camber slider the wheels' roll (-30 degrees per unit); the buy button asks to
// confirm the fixed price; a paid purchase stores both values for the shown car.
// Opening, leaving and a shortfall load the stored values into the sliders, whose change
// callbacks put them on the car.
#include "engine/Component.h"
#include "src/core/Channel.h"

namespace engine {
class Slider;
}

namespace Korvane::Menu {

template <class Shop>
struct PurchaseHandlers;

class CarSelection;

// Height offset, camber factor and the car index they are for.
using CollapseChanged = Channel<float, float, int>;

class Collapse : public engine::Component {
 public:
  static constexpr const char* CollapseKey = "Collapse";
  static constexpr const char* CamberKey = "Camber";
  static constexpr int Price = 100;

  Collapse(CarSelection& carSelection, engine::Slider& slider, engine::Slider& camberSlider)
      : _carSelection(&carSelection), _slider(&slider), _camberSlider(&camberSlider) {}

  void OnEnabled() override;
  void OnDisabled() override;

  void UpdateCollapse();
  void LoadCollapse();
  void ResetCollapse();
  void SaveCollapse();
  void TryBuy();

  // Heard by the car models (body height and wheel camber).
  CollapseChanged OnCollapseChanged{"Collapse.OnCollapseChanged"};

 private:
  // Buy, the restore on a shortfall and TryBuy, for the purchase channels.
  static PurchaseHandlers<Collapse> Handlers();
  void Buy();

  CarSelection* _carSelection;
  engine::Slider* _slider;
  engine::Slider* _camberSlider;
};

}  // namespace Korvane::Menu
