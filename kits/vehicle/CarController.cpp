#include "kits/vehicle/CarController.h"

#include <nlohmann/json.hpp>

namespace vehicle {

void CarController::Describe(nlohmann::json& out) const {
  out["topSpeed"] = topSpeed;
  out["enginePower"] = enginePower;
  out["brakePower"] = brakePower;
}

}  // namespace vehicle
