#include "engine/FrameSystems.h"

namespace engine {
void AdvanceAnimations(Scene&, float) {}
}  // namespace engine
