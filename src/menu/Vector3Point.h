#pragma once
// A captured camera station: world position and Euler angles in degrees.
#include "engine/Transform.h"

namespace Korvane::Menu {

class Vector3Point {
 public:
  Vector3Point() = default;
  Vector3Point(engine::Vec3 position, engine::Vec3 rotation)
      : Position(position), Rotation(rotation) {}

  engine::Vec3 Position{0, 0, 0};
  engine::Vec3 Rotation{0, 0, 0};
};

}  // namespace Korvane::Menu
