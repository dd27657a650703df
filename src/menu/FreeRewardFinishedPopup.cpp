#include "src/menu/FreeRewardFinishedPopup.h"

#include <string>

#include "engine/ui/Label.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

// Authored active so that it subscribes; nothing but its own close control hides it again.
void FreeRewardFinishedPopup::BeforeFirstFrame() {
  MenuUIEvents::OnFreeRewardFinished.Subscribe(this, &FreeRewardFinishedPopup::EnablePopUp);
  MenuUIEvents::OnAdCostSend.Subscribe(this, &FreeRewardFinishedPopup::SetTextCost);
  DisablePopUp();
}

void FreeRewardFinishedPopup::OnDestroyed() {
  MenuUIEvents::OnFreeRewardFinished.Unsubscribe(this, &FreeRewardFinishedPopup::EnablePopUp);
  MenuUIEvents::OnAdCostSend.Unsubscribe(this, &FreeRewardFinishedPopup::SetTextCost);
}

void FreeRewardFinishedPopup::SetTextCost(int cost) {
  if (_rewardText) _rewardText->text = std::to_string(cost);
}

}  // namespace Korvane::Menu
