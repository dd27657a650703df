#include "src/menu/NotEnoughMoneyShowAdButton.h"

#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

// The pop-up closes at once; a watched advertisement pays later, and the player buys
// again with the new balance.
void NotEnoughMoneyShowAdButton::ShowAd() {
  ShowAdButton::ShowAd();
  MenuUIEvents::SendCancelMoneyDeficientButtonClicked();
}

}  // namespace Korvane::Menu
