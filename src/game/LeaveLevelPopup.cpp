/*
 * Ties the pop-up's visibility to the leave and cancel channels from its first frame until
 * destruction.
 */
#include "src/game/LeaveLevelPopup.h"

#include "src/core/GameUIEvents.h"

namespace Korvane::Game {

void LeaveLevelPopup::BeforeFirstFrame() {
  GameUIEvents::OnLeaveButtonClicked.Subscribe(this, &LeaveLevelPopup::EnablePopUp);
  GameUIEvents::OnCancelLeaveButtonClicked.Subscribe(this, &LeaveLevelPopup::DisablePopUp);
  // Hiding keeps both subscriptions, so a later leave click can still open it.
  DisablePopUp();
}

void LeaveLevelPopup::OnDestroyed() {
  GameUIEvents::OnLeaveButtonClicked.Unsubscribe(this, &LeaveLevelPopup::EnablePopUp);
  GameUIEvents::OnCancelLeaveButtonClicked.Unsubscribe(this, &LeaveLevelPopup::DisablePopUp);
}

}  // namespace Korvane::Game
