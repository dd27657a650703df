#pragma once
// The manager's one banner. Activating it loads it (once) and presents it; deactivating
// it hides it. Its events are queued and delivered with the manager's.
#include "kits/ads/AdEvent.h"
#include "kits/ads/AdTypes.h"

namespace adkit {

class MediationManager;

class BannerView {
 public:
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  BannerSize Size() const { return size_; }
  BannerPosition Position() const { return position_; }
  void SetPosition(BannerPosition position) { position_ = position; }

  void SetActive(bool active);
  bool IsActive() const { return active_; }
  // Active and loaded: the banner is on screen.
  bool IsShown() const { return active_ && loaded_; }
  // The player taps the banner on screen.
  void Click();

  AdEvent<BannerView&> OnLoaded;
  AdEvent<BannerView&, BannerError> OnFailedToLoad;
  AdEvent<BannerView&, const AdInfo&> OnPresented;
  AdEvent<BannerView&> OnClicked;
  AdEvent<BannerView&> OnHidden;

  void RemoveHandlers(const void* owner);

 private:
  friend class MediationManager;
  BannerView(MediationManager& manager, BannerSize size) : manager_(manager), size_(size) {}

  MediationManager& manager_;
  BannerSize size_;
  BannerPosition position_ = BannerPosition::BottomCenter;
  bool active_ = false;
  bool loaded_ = false;
};

}  // namespace adkit
