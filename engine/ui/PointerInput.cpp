#include "engine/FrameSystems.h"

namespace engine {
void ProcessPointerInput(Scene&) {}
void UpdateLayout(Scene&) {}
}  // namespace engine
