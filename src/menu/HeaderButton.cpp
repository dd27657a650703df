/*
 * Turns header clicks into camera moves; only the way back to the main station also sends the
 * unlock, which answers the lock TuningButton sends.
 */
#include "src/menu/HeaderButton.h"

#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

void HeaderButton::SendTuningButtonCancelled() {
  MenuUIEvents::SendCameraMove(CamerasEnum::Main);
  MenuUIEvents::SendCameraUnlockedToMove();
}

void HeaderButton::ReturnToCustomize() {
  MenuUIEvents::SendCameraMove(CamerasEnum::Customize);
}

}  // namespace Korvane::Menu
