/*
 * Keeps the last amount broadcast and sends it along with each request for a rewarded
 * advertisement.
 */
#include "src/menu/ShowAdButton.h"

#include <nlohmann/json.hpp>

#include "src/core/AdsEvents.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

// Subscribes at creation because FreeRewardPopup broadcasts before its first frame; a button that
// missed it would keep asking for the default 100.
void ShowAdButton::OnCreated() {
  MenuUIEvents::OnAdCostSend.Subscribe(this, &ShowAdButton::SetAdCost);
}

void ShowAdButton::OnDestroyed() {
  MenuUIEvents::OnAdCostSend.Unsubscribe(this, &ShowAdButton::SetAdCost);
}

void ShowAdButton::SetAdCost(int adCost) {
  _adCost = adCost;
}

void ShowAdButton::ShowAd() {
  AdsEvents::SendShowRewardedButtonClicked(_adCost);
}

void ShowAdButton::Describe(nlohmann::json& out) const {
  out["adCost"] = _adCost;
}

}  // namespace Korvane::Menu
