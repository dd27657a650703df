#pragma once
// The driving scene's HUD: the on-screen driving controls under `DrivingControls`, the
// flip button, the elapsed-time label, the pause and restart buttons and their pop-ups,
// and the scene's driving input.
#include "engine/SceneObject.h"
#include "src/game/CustomMobileInputType.h"

namespace content {

// The control scheme the city scene asks for, unless the program was told another
// (`play --controls`).
inline constexpr Korvane::Game::CustomMobileInputType kCityControls =
    Korvane::Game::CustomMobileInputType::MobileSteer;

void BuildDrivingHud(engine::SceneObject& canvas);

}  // namespace content
