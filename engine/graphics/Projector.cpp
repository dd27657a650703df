/*
 * Dumps the glow's size on the ground and its material, the colour with its alpha.
 */
#include "engine/graphics/Projector.h"

#include <nlohmann/json.hpp>

namespace engine {

void Projector::Describe(nlohmann::json& out) const {
  out["size"] = {size.x, size.y};
  out["material"] = material.name;
  out["color"] = {material.color.r, material.color.g, material.color.b, material.color.a};
}

}  // namespace engine
