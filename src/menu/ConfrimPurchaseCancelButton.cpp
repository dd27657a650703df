/*
 * Turns a cancel press into the event that closes ConfirmPurchasePopUp.
 */
#include "src/menu/ConfrimPurchaseCancelButton.h"

#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

void ConfrimPurchaseCancelButton::HidePopUp() {
  MenuUIEvents::SendCancelPurchaseButtonClicked();
}

}  // namespace Korvane::Menu
