#include "engine/FrameSystems.h"

namespace engine {
void StepPhysics(Scene&, float) {}
}  // namespace engine
