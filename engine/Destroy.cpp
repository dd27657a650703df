/*
 * Hands objects and components alike to Lifecycle for marking; the frame loop sweeps them later.
 */
#include "engine/Destroy.h"

#include "engine/Lifecycle.h"

namespace engine {

void Destroy(SceneObject& object) {
  Lifecycle::MarkDestroyed(object);
}
void Destroy(Component& component) {
  Lifecycle::MarkDestroyed(component);
}

}  // namespace engine
