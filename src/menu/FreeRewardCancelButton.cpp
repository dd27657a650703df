/*
 * Only announces the cancel; FreeRewardPopup is subscribed to that event and hides itself.
 */
#include "src/menu/FreeRewardCancelButton.h"

#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

void FreeRewardCancelButton::HidePopUp() {
  MenuUIEvents::SendCancelFreeRewardButtonClicked();
}

}  // namespace Korvane::Menu
