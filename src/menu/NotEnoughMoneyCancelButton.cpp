/*
 * Sends the cancel event, on which NotEnoughMoneyPopup hides itself.
 */
#include "src/menu/NotEnoughMoneyCancelButton.h"

#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

void NotEnoughMoneyCancelButton::HidePopUp() {
  MenuUIEvents::SendCancelMoneyDeficientButtonClicked();
}

}  // namespace Korvane::Menu
