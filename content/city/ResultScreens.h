#pragma once
// The game's result screens inside the vehicle kit's finish and failure panels. The
// finish sequence: the status banner, then the statistics, then the reward pop-up, two
// seconds apart; leaving the reward pop-up shows the way on (next level, retry, garage).
// The failure statistics mark the cause in red, with the way on (retry, garage).
#include "engine/Scene.h"
#include "engine/ui/Label.h"

namespace content::city {

// `currentTime` and `hitCount` are the kit's labels that the screens read.
void BuildFinishScreens(engine::SceneObject& finishPanel, engine::Label& currentTime,
                        engine::Label& hitCount);

// Returns the hits row's count, which the kit must fill as one of its hit-count labels.
engine::Label& BuildFailureScreen(engine::SceneObject& failurePanel);

}  // namespace content::city
