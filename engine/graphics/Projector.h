#pragma once
// Casts its material's colour onto the ground below its object, as a glow of the given
// size (a car's neon underglow). Drawn while active and enabled.
#include <utility>

#include "engine/Component.h"
#include "engine/graphics/Material.h"

namespace engine {

class Projector : public Component {
 public:
  Projector() = default;
  Projector(Vec2 size, Material material) : size(size), material(std::move(material)) {}

  Vec2 size{2, 4};  // width (local x) and length (local z) on the ground, local units
  Material material;

  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
