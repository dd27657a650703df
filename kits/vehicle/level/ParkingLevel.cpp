/*
 * Writes the level's minutes and title out as JSON fields.
 */
#include "kits/vehicle/level/ParkingLevel.h"

#include <nlohmann/json.hpp>

namespace vehicle {

void ParkingLevel::Describe(nlohmann::json& out) const {
  out["minutes"] = minutes;
  out["title"] = title;
}

}  // namespace vehicle
