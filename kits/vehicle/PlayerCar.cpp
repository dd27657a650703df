#include "kits/vehicle/PlayerCar.h"

namespace vehicle {

CarController* FindPlayerCar(const engine::Scene& scene) {
  for (CarController* car : scene.FindComponents<CarController>())
    if (car->IsActiveAndEnabled() && car->Object().Tag() == PlayerTag) return car;
  return nullptr;
}

}  // namespace vehicle
