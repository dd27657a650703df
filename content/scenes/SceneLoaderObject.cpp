/*
 * Adds a new root object carrying a SceneLoader and returns the object, not the component.
 */
#include "content/scenes/Scenes.h"
#include "src/scenes/SceneLoader.h"

namespace content {

engine::SceneObject& AddSceneLoader(engine::Scene& scene) {
  auto& object = scene.CreateRoot("SceneLoader");
  object.AddComponent<Korvane::Scenes::SceneLoader>();
  return object;
}

}  // namespace content
