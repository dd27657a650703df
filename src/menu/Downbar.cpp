/*
 * Ties the inherited EnablePopUp and DisablePopUp to the cancel and open events of the race-type
 * choice, from the first frame until the object is destroyed.
 */
#include "src/menu/Downbar.h"

#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

void Downbar::BeforeFirstFrame() {
  MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Subscribe(this, &Downbar::EnablePopUp);
  MenuUIEvents::OnTypeOfRaceButtonClicked.Subscribe(this, &Downbar::DisablePopUp);
}

void Downbar::OnDestroyed() {
  MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Unsubscribe(this, &Downbar::EnablePopUp);
  MenuUIEvents::OnTypeOfRaceButtonClicked.Unsubscribe(this, &Downbar::DisablePopUp);
}

}  // namespace Korvane::Menu
