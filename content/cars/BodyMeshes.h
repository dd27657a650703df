#pragma once
// The meshes of each body style, in metres on the car's axes (BodyStyles.h), built once
// and shared by every car of the style: the lower body, lofted along its length with
// arches over the wheels (part 0 its sides, ends and underside, part 1 its top: bonnet,
// waist and boot lid), and the greenhouse, narrower and shorter at its roof than at its
// base, around its own centre (GreenhouseCentre) so it can be shrunk in place.
#include <memory>

#include "content/cars/BodyStyles.h"
#include "engine/graphics/Mesh.h"

namespace content {

std::shared_ptr<const engine::Mesh> LowerBodyMesh(BodyStyle style);
std::shared_ptr<const engine::Mesh> GreenhouseMesh(BodyStyle style);
engine::Vec3 GreenhouseCentre(const BodyShape& shape);

}  // namespace content
