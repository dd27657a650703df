/*
 * Ties the pop-up's visibility to the two outcome channels until it is destroyed.
 */
#include "src/scenes/RetryConnectionPopup.h"

#include "src/core/GameInitializerUIEvents.h"

namespace Korvane::Scenes {

void RetryConnectionPopup::BeforeFirstFrame() {
  GameInitializerUIEvents::OnNoConnection.Subscribe(this, &RetryConnectionPopup::EnablePopUp);
  GameInitializerUIEvents::OnHasConnection.Subscribe(this, &RetryConnectionPopup::DisablePopUp);
  // Hiding does not unsubscribe; only OnDestroyed does, so the hidden pop-up still hears the next
  // failure.
  DisablePopUp();
}

void RetryConnectionPopup::OnDestroyed() {
  GameInitializerUIEvents::OnNoConnection.Unsubscribe(this, &RetryConnectionPopup::EnablePopUp);
  GameInitializerUIEvents::OnHasConnection.Unsubscribe(this, &RetryConnectionPopup::DisablePopUp);
}

}  // namespace Korvane::Scenes
