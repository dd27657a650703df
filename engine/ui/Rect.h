#pragma once
// An axis-aligned rectangle in screen pixels (origin bottom-left) or in a rect
// transform's local units: the lower-left corner and the size.
#include "engine/Transform.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  friend bool operator==(const Rect&, const Rect&) = default;

  // The left and bottom edges belong to the rectangle, the right and top edges do not,
  // so a point on the border between two neighbours falls in exactly one of them.
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Size() const { return {width, height}; }
};

}  // namespace engine
