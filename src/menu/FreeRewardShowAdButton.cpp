/*
 * Requests the advertisement with the amount the base class holds, then sends the cancel event
 * FreeRewardPopup hides on.
 */
#include "src/menu/FreeRewardShowAdButton.h"

#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

void FreeRewardShowAdButton::ShowAd() {
  ShowAdButton::ShowAd();
  MenuUIEvents::SendCancelFreeRewardButtonClicked();
}

}  // namespace Korvane::Menu
