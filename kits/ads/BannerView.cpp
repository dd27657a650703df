/*
 * Turns activation changes into queued events: the first successful activation queues loaded and
 * then presented, later ones only presented, and deactivation queues hidden. The flags change at
 * once but handlers run at a later delivery, so a handler can find the banner in a newer state
 * than its event reports.
 */
#include "kits/ads/BannerView.h"

#include "kits/ads/MediationManager.h"

namespace adkit {

void BannerView::SetActive(bool active) {
  // A failed banner stays active, so it must be deactivated before another activation can retry
  // the load.
  if (active == active_) return;
  active_ = active;
  if (!active) {
    manager_.Queue([this] { OnHidden.Raise(*this); });
    return;
  }
  // A failed banner tries to load again the next time it is activated.
  if (!loaded_) {
    if (manager_.Settings().bannerFails) {
      manager_.Queue([this] { OnFailedToLoad.Raise(*this, BannerError::NoFill); });
      return;
    }
    loaded_ = true;
    manager_.Queue([this] { OnLoaded.Raise(*this); });
  }
  manager_.Queue([this] { OnPresented.Raise(*this, manager_.InfoFor("Banner")); });
}

void BannerView::Click() {
  if (IsShown()) manager_.Queue([this] { OnClicked.Raise(*this); });
}

void BannerView::RemoveHandlers(const void* owner) {
  OnLoaded.RemoveAll(owner);
  OnFailedToLoad.RemoveAll(owner);
  OnPresented.RemoveAll(owner);
  OnClicked.RemoveAll(owner);
  OnHidden.RemoveAll(owner);
}

}  // namespace adkit
