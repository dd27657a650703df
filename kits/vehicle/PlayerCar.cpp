#include "kits/vehicle/PlayerCar.h"

namespace vehicle {

CarController* FindPlayerCar(const engine::Scene& scene) {
  // Asked every frame: one list kept for its capacity.
  static std::vector<CarController*> cars;
  scene.FindComponents(cars);
  for (CarController* car : cars)
    if (car->IsActiveAndEnabled() && car->Object().Tag() == PlayerTag) return car;
  return nullptr;
}

}  // namespace vehicle
