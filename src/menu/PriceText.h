#pragma once
// The price label of the shown car. Its parent is the price panel (label and buy
// button), which it shows while the shown car is not owned.
#include "engine/Component.h"
#include "src/core/CarData.h"

namespace engine {
class Label;
}

namespace Korvane::Menu {

class PriceText : public engine::Component {
 public:
  void OnCreated() override;
  void OnDestroyed() override;

  void UpdatePrice(const CarData& data);
  void Enable();
  void Disable();

 private:
  void SetPanelActive(bool active);

  engine::Label* _text = nullptr;
};

}  // namespace Korvane::Menu
