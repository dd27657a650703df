#pragma once
// Three sliders that show the shown car's top speed, engine power and mass, read from the
// car's template rather than from its showroom model.
#include "engine/Component.h"
#include "src/core/CarData.h"

namespace engine {
class Slider;
}

namespace Korvane::Menu {

class CarStatsDisplay : public engine::Component {
 public:
  static constexpr float SpeedMaximum = 1000;
  static constexpr float HandlingMaximum = 10000;
  static constexpr float OffroadMaximum = 10000;

  CarStatsDisplay(engine::Slider& speedSlider, engine::Slider& handlingSlider,
                  engine::Slider& offroadSlider)
      : _speedSlider(&speedSlider),
        _handlingSlider(&handlingSlider),
        _offroadSlider(&offroadSlider) {}

  void OnCreated() override;
  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  void UpdateSliders(const CarData& car);

 private:
  engine::Slider* _speedSlider;
  engine::Slider* _handlingSlider;
  engine::Slider* _offroadSlider;
};

}  // namespace Korvane::Menu
