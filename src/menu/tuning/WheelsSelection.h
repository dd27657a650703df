#pragma once
// The rim shop: the arrow buttons step through the rims every car carries and preview
// each on the shown car; the buy button asks to confirm the price; a paid purchase
// stores the rim for the shown car. Opening, leaving and a shortfall put the stored rim
// back on the car, but leave the picture as it was.
#include "engine/Component.h"
#include "src/core/Channel.h"

namespace engine {
class Image;
}

namespace Korvane::Menu {

template <class Shop>
struct PurchaseHandlers;

class CarSelection;
class WheelsData;

// The rim index and the car index it is for.
using WheelsChanged = Channel<int, int>;

class WheelsSelection : public engine::Component {
 public:
  static constexpr const char* WheelKey = "Wheel";

  WheelsSelection(CarSelection& carSelection, const WheelsData& wheelsData, engine::Image& wheel,
                  int maxWheelIndex = 14, int price = 100)
      : _carSelection(&carSelection),
        _wheelsData(&wheelsData),
        _wheel(&wheel),
        _maxWheelIndex(maxWheelIndex),
        _price(price) {}

  void OnEnabled() override;
  void OnDisabled() override;

  void AddIndex();
  void ReduceIndex();
  void LoadWheel();
  void SaveWheel();
  void TryBuy();
  void Buy();

  int WheelIndex() const { return _wheelIndex; }

  // Heard by the car models (their rims).
  WheelsChanged OnWheelsChanged{"WheelsSelection.OnWheelsChanged"};

  void Describe(nlohmann::json& out) const override;

 private:
  // Buy, the restore on a shortfall and TryBuy, for the purchase channels.
  static PurchaseHandlers<WheelsSelection> Handlers();
  void ShowPicture();
  void Preview();

  CarSelection* _carSelection;
  const WheelsData* _wheelsData;
  engine::Image* _wheel;
  int _maxWheelIndex;
  int _wheelIndex = 0;
  int _price;
};

}  // namespace Korvane::Menu
