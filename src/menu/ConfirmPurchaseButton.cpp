#include "src/menu/ConfirmPurchaseButton.h"

#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

// The charge, the wallet's answer and the shop's completion all happen inside the first
// Send; closing afterwards leaves a shortfall pop-up open in front.
void ConfirmPurchaseButton::ConfirmPurchase() {
  MenuUIEvents::SendConfirmButtonClicked();
  MenuUIEvents::SendCancelPurchaseButtonClicked();
}

}  // namespace Korvane::Menu
