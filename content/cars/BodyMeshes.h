#pragma once
// The shapes of a car's body, in a unit box that the renderer scales to each car: a
// lofted lower body (part 0 its sides and ends, part 1 its hood, roof line and deck) and
// the cabin's greenhouse, narrower and shorter at the top than at its base.
#include <memory>

#include "engine/graphics/Mesh.h"

namespace content {

// `bootTop` and `bonnetTop`: the deck's height at the tail and the hood's where it starts
// to fall to the nose (-0.5..0.5; the waist under the cabin is at 0.5).
std::shared_ptr<const engine::Mesh> LowerBodyMesh(float bootTop, float bonnetTop);
// Top face: `topWidth` of the base's width, from `topBack` to `topFront` along z.
std::shared_ptr<const engine::Mesh> GreenhouseMesh(float topWidth, float topBack, float topFront);

}  // namespace content
