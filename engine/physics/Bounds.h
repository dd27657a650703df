#pragma once
// An axis-aligned box in world space: the quick test before the exact one.
#include "engine/Transform.h"

namespace engine {

struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Overlaps(const Bounds& other, float margin = 0) const {
    return min.x <= other.max.x + margin && other.min.x <= max.x + margin &&
           min.y <= other.max.y + margin && other.min.y <= max.y + margin &&
           min.z <= other.max.z + margin && other.min.z <= max.z + margin;
  }
};

}  // namespace engine
