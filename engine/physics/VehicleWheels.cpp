/*
 * Writes each wheel's ground contact, steering and spring length to JSON in list order; without
 * wheels the array is empty.
 */
#include "engine/physics/VehicleWheels.h"

#include <nlohmann/json.hpp>

namespace engine {

void VehicleWheels::Describe(nlohmann::json& out) const {
  nlohmann::json list = nlohmann::json::array();
  for (const Wheel& wheel : wheels)
    list.push_back(
        {{"grounded", wheel.grounded}, {"steer", wheel.steerDegrees}, {"spring", wheel.springNow}});
  out["wheels"] = std::move(list);
}

}  // namespace engine
