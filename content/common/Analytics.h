#pragma once
// The analytics reporter of a scene.
#include "engine/Scene.h"

namespace content {

// A root "Analytics" carrying the AnalyticsInitializator. Add it before the scene's other
// roots: it listens from its first frame, and a component that reports as it starts must
// start after it.
engine::SceneObject& AddAnalytics(engine::Scene& scene);

}  // namespace content
