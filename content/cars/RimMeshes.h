#pragma once
// The fifteen rim models every car carries: each its own spoke pattern and finish, as a
// mesh lying across the wheel's x axis in a unit box (faces on both sides), so a rim
// renderer scaled to the wheel shows it on whichever side faces the camera.
#include <memory>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace content {

struct RimModel {
  std::shared_ptr<const engine::Mesh> mesh;
  // Part 0 the spokes and the barrel, part 1 the lip and the hub.
  std::vector<engine::Material> materials;
};

// Rim r of 0..kRimCount - 1; built once and shared by every wheel.
const RimModel& Rim(int r);

}  // namespace content
