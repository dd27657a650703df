#pragma once
// The level's own labels and its two end panels, as the vehicle kit's level manager
// writes and shows them:
//   LevelHud: LevelClock (the countdown), HitCount, ParkingCountdown (while parking)
//   FinishPanel (hidden): CurrentTime, FinishHitCount, FinishRetryButton, ContinueButton,
//     FinishExitButton
//   FailurePanel (hidden): FailureHitCount, RetryButton, ExitButton
#include "engine/SceneObject.h"

namespace vehicle {
class LevelManager;
}

namespace content {

struct LevelHud {
  engine::SceneObject* hud;  // the labels shown while driving
  engine::SceneObject* finishPanel;
  engine::SceneObject* failurePanel;
};

// Builds the HUD and panels under `canvas` and hands them to `manager`, its buttons
// bound to the manager's retry, continue and exit.
LevelHud BuildLevelHud(engine::SceneObject& canvas, vehicle::LevelManager& manager);

}  // namespace content
