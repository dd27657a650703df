#include "src/menu/FreeRewardPopup.h"

#include <nlohmann/json.hpp>

#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

// Authored active so that it subscribes; it stays subscribed while hidden. The finished
// pop-up must already listen when the amount goes out: the scene places it earlier.
void FreeRewardPopup::BeforeFirstFrame() {
  MenuUIEvents::OnFreeRewardButtonClicked.Subscribe(this, &FreeRewardPopup::EnablePopUp);
  MenuUIEvents::OnCancelFreeRewardButtonClicked.Subscribe(this, &FreeRewardPopup::DisablePopUp);
  MenuUIEvents::SendAdCost(_adCost);
  DisablePopUp();
}

void FreeRewardPopup::OnDestroyed() {
  MenuUIEvents::OnFreeRewardButtonClicked.Unsubscribe(this, &FreeRewardPopup::EnablePopUp);
  MenuUIEvents::OnCancelFreeRewardButtonClicked.Unsubscribe(this, &FreeRewardPopup::DisablePopUp);
}

void FreeRewardPopup::Describe(nlohmann::json& out) const {
  out["adCost"] = _adCost;
}

}  // namespace Korvane::Menu
