/*
 * Shows itself on the wallet's deficient-dollars event and hides on the cancel event, which both
 * its close button and its show-ad button send.
 */
#include "src/menu/NotEnoughMoneyPopup.h"

#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

// Authored active so that it subscribes; it stays subscribed while hidden.
void NotEnoughMoneyPopup::BeforeFirstFrame() {
  CurrencyEvents::OnDollarsDeficient.Subscribe(this, &NotEnoughMoneyPopup::EnablePopUp);
  MenuUIEvents::OnCancelMoneyDeficientButtonClicked.Subscribe(this,
                                                              &NotEnoughMoneyPopup::DisablePopUp);
  DisablePopUp();
}

// Drops the same object and method pairs that were subscribed, so neither event can call into a
// destroyed pop-up.
void NotEnoughMoneyPopup::OnDestroyed() {
  CurrencyEvents::OnDollarsDeficient.Unsubscribe(this, &NotEnoughMoneyPopup::EnablePopUp);
  MenuUIEvents::OnCancelMoneyDeficientButtonClicked.Unsubscribe(this,
                                                                &NotEnoughMoneyPopup::DisablePopUp);
}

}  // namespace Korvane::Menu
