#pragma once
// The object every scene carries to switch scenes: "SceneTransition" with its animation
// controller (the "SceneClosing" and "SceneOpening" clips), the SceneTransition, the
// scene's ad controller and the pump that delivers the ad kit's events.
#include "engine/Scene.h"

namespace content {

inline constexpr float kSceneClosingSeconds = 0.5f;
inline constexpr float kSceneOpeningSeconds = 0.5f;

engine::SceneObject& AddSceneTransition(engine::Scene& scene, bool showBanner = true,
                                        bool showInterstitial = true);

}  // namespace content
