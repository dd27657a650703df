/*
 * Dumps the shadow's size, darkness and height setting as they are set.
 */
#include "engine/graphics/ShadowCaster.h"

#include <nlohmann/json.hpp>

namespace engine {

void ShadowCaster::Describe(nlohmann::json& out) const {
  out["size"] = {size.x, size.y};
  out["darkness"] = darkness;
  out["belowWheels"] = belowWheels;
}

}  // namespace engine
