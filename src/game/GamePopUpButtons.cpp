/*
 * Turns each button's show or hide call into one GameUIEvents broadcast, so no button holds a
 * pointer to a pop-up.
 */
#include "src/game/GamePopUpButtons.h"

#include "src/core/GameUIEvents.h"

namespace Korvane::Game {

void PauseButton::ShowPopUp() {
  GameUIEvents::SendLeaveButtonClicked();
}

void RestartButton::ShowPopUp() {
  GameUIEvents::SendRestartButtonClicked();
}

void LeaveCancelButton::HidePopUp() {
  GameUIEvents::SendCancelLeaveButtonClicked();
}

void RestartCancelButton::HidePopUp() {
  GameUIEvents::SendCancelRestartButtonClicked();
}

}  // namespace Korvane::Game
