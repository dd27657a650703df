#include "engine/FrameSystems.h"
#include "engine/Scene.h"
#include "engine/graphics/AnimationController.h"

namespace engine {

void AdvanceAnimations(Scene& scene, float delta) {
  // Collected first: an end event may activate objects with controllers of their own,
  // which start advancing in the next frame.
  static std::vector<AnimationController*> controllers;
  scene.FindComponents(controllers);
  for (AnimationController* controller : controllers) {
    if (controller->IsActiveAndEnabled()) controller->Advance(delta);
  }
}

}  // namespace engine
