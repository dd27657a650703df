#pragma once
// Builders of the game's three scenes.
//
// Creation order: objects are created depth-first in the order they are added, the
// components of an object in the order they were added. A listener that subscribes when
// created must therefore be added before any sender that raises its channel when
// created; listeners that subscribe before their first frame hear everything raised from
// the first frame on.
#include "engine/Scene.h"

namespace content {

void BuildGameInitializerScene(engine::Scene& scene);
void BuildGarageScene(engine::Scene& scene);
void BuildCityScene(engine::Scene& scene);

// A root "SceneLoader" carrying the scene's SceneLoader.
engine::SceneObject& AddSceneLoader(engine::Scene& scene);

}  // namespace content
