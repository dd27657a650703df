#pragma once
// What a pointer handler is told about the pointer, in screen pixels (origin bottom-left).
#include "engine/Transform.h"

namespace engine {

struct PointerEvent {
  Vec2 position{0, 0};
  Vec2 delta{0, 0};          // since the previous event of this press
  Vec2 pressPosition{0, 0};  // where the press began
};

}  // namespace engine
