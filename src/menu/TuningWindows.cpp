/*
 * Maps each tab to one camera station through the shared camera-move event and keeps no state.
 * None of the handlers sends a lock or an unlock, so changing tabs leaves the camera lock as it
 * was.
 */
#include "src/menu/TuningWindows.h"

#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

void TuningWindows::MoveCameraToPaintWindow() {
  MenuUIEvents::SendCameraMove(CamerasEnum::Paint);
}

void TuningWindows::MoveCameraToRimsWindow() {
  MenuUIEvents::SendCameraMove(CamerasEnum::Rims);
}

void TuningWindows::MoveCameraToGlassWindow() {
  MenuUIEvents::SendCameraMove(CamerasEnum::Glass);
}

// The collapse tab goes to the station named Stance.
void TuningWindows::MoveCameraToCollapseWindow() {
  MenuUIEvents::SendCameraMove(CamerasEnum::Stance);
}

void TuningWindows::MoveCameraToNeonWindow() {
  MenuUIEvents::SendCameraMove(CamerasEnum::Neon);
}

}  // namespace Korvane::Menu
