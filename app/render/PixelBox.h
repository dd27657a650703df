#pragma once
// A rectangle on the surface in pixels, y downwards (the surface's own orientation), and
// the conversion from the engine's screen rectangles, whose y goes upwards.
#include <algorithm>

#include "engine/ui/Rect.h"

namespace app::render {

struct PixelBox {
  float left = 0, top = 0, right = 0, bottom = 0;

  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
  engine::Vec2 Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool IsEmpty() const { return right <= left || bottom <= top; }

  PixelBox Intersect(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  PixelBox Inset(float by) const { return {left + by, top + by, right - by, bottom - by}; }
  PixelBox Moved(float x, float y) const { return {left + x, top + y, right + x, bottom + y}; }
};

// `rect` in screen pixels (origin bottom-left) on a surface `surfaceHeight` pixels high.
inline PixelBox FromScreenRect(const engine::Rect& rect, float surfaceHeight) {
  return {rect.x, surfaceHeight - rect.y - rect.height, rect.x + rect.width,
          surfaceHeight - rect.y};
}

}  // namespace app::render
