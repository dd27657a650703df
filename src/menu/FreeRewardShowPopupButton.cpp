/*
 * Announces the click; FreeRewardPopup stays subscribed while hidden and shows itself.
 */
#include "src/menu/FreeRewardShowPopupButton.h"

#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

void FreeRewardShowPopupButton::ShowPopUp() {
  MenuUIEvents::SendOnFreeRewardButtonClicked();
}

}  // namespace Korvane::Menu
