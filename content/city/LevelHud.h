#pragma once
// The level's own labels and its two end panels, as the vehicle kit's level manager
// writes and shows them:
//   LevelHud: LevelClock (the countdown), HitCount, ParkingCountdown (while parking),
//     and in the centre column the banner LevelTitle and LevelName (the first seconds),
//     ControlsHint with ControlsHintLine1..4 (level 1)
//   FinishPanel (hidden): a full-screen shade with FinishSummary at its top, holding
//     CurrentTime (the time left) and FinishHitCount
//   FailurePanel (hidden): a full-screen shade
// The game's result screens and the buttons that leave the panels go into the panels
// (ResultScreens.h); their hit label is handed to the manager as well.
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

// Builds the HUD and panels under `canvas` and hands their labels to `manager`.
LevelHud BuildLevelHud(engine::SceneObject& canvas, vehicle::LevelManager& manager);

}  // namespace content
