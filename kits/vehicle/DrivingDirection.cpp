/*
 * Judges direction from the effective throttle and the signed speed; reversing is tested first, so
 * the two answers are never both true.
 */
#include "kits/vehicle/DrivingDirection.h"

#include "kits/vehicle/CarController.h"

namespace vehicle {

bool Reversing(const CarController& car) {
  if (!car.IsActiveAndEnabled()) return false;
  return car.EffectiveInput().throttle < 0 || car.Speed() < -CarController::kStoppedSpeed;
}

bool DrivingForward(const CarController& car) {
  // Gas while still rolling backwards counts as reversing.
  if (!car.IsActiveAndEnabled() || Reversing(car)) return false;
  return car.EffectiveInput().throttle > 0 || car.Speed() > CarController::kStoppedSpeed;
}

}  // namespace vehicle
