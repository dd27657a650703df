/*
 * Ties the pop-up's visibility to the restart and cancel channels from creation until destruction.
 */
#include "src/game/RestartLevelPopup.h"

#include "src/core/GameUIEvents.h"

namespace Korvane::Game {

void RestartLevelPopup::OnCreated() {
  GameUIEvents::OnRestartButtonClicked.Subscribe(this, &RestartLevelPopup::EnablePopUp);
  GameUIEvents::OnCancelRestartButtonClicked.Subscribe(this, &RestartLevelPopup::DisablePopUp);
  // Comes after subscribing; the hidden pop-up keeps listening, so a restart click can still open
  // it.
  DisablePopUp();
}

void RestartLevelPopup::OnDestroyed() {
  GameUIEvents::OnRestartButtonClicked.Unsubscribe(this, &RestartLevelPopup::EnablePopUp);
  GameUIEvents::OnCancelRestartButtonClicked.Unsubscribe(this, &RestartLevelPopup::DisablePopUp);
}

}  // namespace Korvane::Game
