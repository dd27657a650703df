/*
 * Opens with a price when a purchase asks for confirmation and closes on the cancel event.
 */
#include "src/menu/ConfirmPurchasePopUp.h"

#include "engine/ui/Label.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

// Authored active so that it subscribes; it stays subscribed while hidden.
void ConfirmPurchasePopUp::OnCreated() {
  MenuUIEvents::OnPurchaseConfirmation.Subscribe(this, &ConfirmPurchasePopUp::EnablePopUp);
  // ConfirmPurchaseButton sends this event too, after the charge, so accepting and cancelling
  // close the pop-up the same way.
  MenuUIEvents::OnCancelPurchaseButtonClicked.Subscribe(this, &ConfirmPurchasePopUp::DisablePopUp);
  DisablePopUp();
}

void ConfirmPurchasePopUp::OnDestroyed() {
  MenuUIEvents::OnPurchaseConfirmation.Unsubscribe(this, &ConfirmPurchasePopUp::EnablePopUp);
  MenuUIEvents::OnCancelPurchaseButtonClicked.Unsubscribe(this,
                                                          &ConfirmPurchasePopUp::DisablePopUp);
}

void ConfirmPurchasePopUp::EnablePopUp(int price) {
  EnablePopUp();
  // Without a label the pop-up still opens, just with no price written.
  if (_text) _text->text = Question(price);
}

std::string ConfirmPurchasePopUp::Question(int price) {
  // A price of 500 reads "Would you like to purchase this item for 500$ ?".
  return PopUpText + std::to_string(price) + PriceText;
}

}  // namespace Korvane::Menu
