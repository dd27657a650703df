#pragma once
// Building blocks of the test scenes' UI, in the canvas's reference units (1280x720,
// origin at the centre).
#include <string>

#include "engine/Scene.h"
#include "engine/ui/Label.h"

namespace app::scenario {

// A root object with a canvas.
engine::SceneObject& AddCanvas(engine::Scene& scene);
// A child with a rectangle centred at `centre`.
engine::SceneObject& AddPanel(engine::SceneObject& parent, std::string name, engine::Vec2 centre,
                              engine::Vec2 size);
engine::Label& AddLabel(engine::SceneObject& parent, std::string name, engine::Vec2 centre,
                        std::string text);

}  // namespace app::scenario
