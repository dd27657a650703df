#pragma once
// A collider as placed in the world: a sphere, or an upright box turned about y (its
// object's pitch and roll are ignored, which is enough on a flat ground plane).
#include <optional>

#include "engine/physics/Bounds.h"

namespace engine {

struct WorldShape {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Box;
  Vec3 center{0, 0, 0};
  Vec2 axisX{1, 0}, axisZ{0, 1};  // a box's local x and z axes in the ground plane (x, z)
  Vec3 halfSize{0, 0, 0};         // a box's half extents along axisX, y and axisZ
  float radius = 0;               // a sphere's

  Bounds GetBounds() const;
};

// How far two shapes overlap: depth > 0 inside, < 0 the gap between them (exact for
// spheres, a lower bound for boxes). The normal is a unit vector from `a` towards `b`;
// the point lies between their surfaces.
struct Penetration {
  float depth = 0;
  Vec3 normal{0, 1, 0};
  Vec3 point{0, 0, 0};
};
Penetration Overlap(const WorldShape& a, const WorldShape& b);

// Distance along a unit `direction` to where the ray enters the shape (0 when it starts
// inside), with the surface normal there.
struct RayEntry {
  float distance = 0;
  Vec3 normal{0, 1, 0};
};
std::optional<RayEntry> IntersectRay(const WorldShape& shape, Vec3 origin, Vec3 direction);

}  // namespace engine
