/*
 * Each button turns its operation into one MenuUIEvents call. The buttons hold no pointer to a
 * panel, so which pop-up reacts depends on who listens to that channel.
 */
#include "src/core/MenuPopUpButtons.h"

#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

void ConfrimPurchaseCancelButton::HidePopUp() {
  MenuUIEvents::SendCancelPurchaseButtonClicked();
}

void NotEnoughMoneyCancelButton::HidePopUp() {
  MenuUIEvents::SendCancelMoneyDeficientButtonClicked();
}

void FreeRewardCancelButton::HidePopUp() {
  MenuUIEvents::SendCancelFreeRewardButtonClicked();
}

void FreeRewardShowPopupButton::ShowPopUp() {
  MenuUIEvents::SendOnFreeRewardButtonClicked();
}

}  // namespace Korvane::Menu
