#pragma once
// The ad mediation kit's manager: one per process, built from the default settings on
// the first request. It answers readiness, shows interstitial and rewarded ads and
// reports what happens to them through its events, which are queued and delivered on
// the main thread by DeliverEvents (AdEventPump calls it every frame). The ad on screen
// is readable state; whoever plays the player (the window's overlay, a scenario) ends
// it with Finish or Close.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kits/ads/AdEvent.h"
#include "kits/ads/AdSettings.h"
#include "kits/ads/AdTypes.h"
#include "kits/ads/BannerView.h"

namespace adkit {

class MediationManager {
 public:
  // The process's manager, built from DefaultAdSettings() on the first call.
  static MediationManager& FromDefaultSettings();
  // The manager if one was built, else nullptr.
  static MediationManager* Existing();
  // Forgets the manager, its ad on screen and its queued events.
  static void ResetForTests();

  MediationManager(const MediationManager&) = delete;
  MediationManager& operator=(const MediationManager&) = delete;

  void Initialize() { initialized_ = true; }
  bool IsInitialized() const { return initialized_; }
  const AdSettings& Settings() const { return settings_; }

  // The one banner view of the manager.
  BannerView& GetBannerView(BannerSize size);

  bool IsReady(AdType type) const;
  // Shows an ad of `type`, or reports the failure to show it through its event.
  void Show(AdType type);

  AdEvent<> OnInterstitialShown;
  AdEvent<const AdInfo&> OnInterstitialOpening;
  AdEvent<const std::string&> OnInterstitialShowFailed;
  AdEvent<> OnInterstitialClicked;
  AdEvent<> OnInterstitialClosed;

  AdEvent<> OnRewardedShown;
  AdEvent<const AdInfo&> OnRewardedOpening;
  AdEvent<const std::string&> OnRewardedShowFailed;
  AdEvent<> OnRewardedClicked;
  AdEvent<> OnRewardedCompleted;
  AdEvent<> OnRewardedClosed;

  // Removes every handler `owner` added to the manager and its banner view.
  void RemoveHandlers(const void* owner);

  // The ad on screen, if any, and how long it still runs before it has been watched.
  std::optional<AdType> AdOnScreen() const;
  float SecondsLeft() const;
  // The player watches the ad to its end: a rewarded ad completes, then closes.
  bool Finish();
  // The player closes the ad before its end: nothing is earned.
  bool Close();
  bool Click();

  // Controls for scenarios and tests.
  void SetReady(AdType type, bool ready);
  // The next show of `type` fails with `error`.
  void FailNextShow(AdType type, std::string error);

  // Runs the queued events in order; events queued meanwhile wait for the next call.
  void DeliverEvents();
  int PendingEvents() const { return static_cast<int>(queue_.size()); }

  // Kit internals, used by the banner view.
  void Queue(std::function<void()> event) { queue_.push_back(std::move(event)); }
  AdInfo InfoFor(const std::string& placement) const;

 private:
  struct OnScreen {
    AdType type;
    double shownAt;
  };
  struct Kind {
    bool ready;
    std::optional<std::string> nextFailure;
  };

  explicit MediationManager(const AdSettings& settings);
  Kind& KindOf(AdType type) { return type == AdType::Interstitial ? interstitial_ : rewarded_; }
  const Kind& KindOf(AdType type) const {
    return type == AdType::Interstitial ? interstitial_ : rewarded_;
  }
  void QueueShowFailed(AdType type, std::string error);
  void QueueClosed(AdType type);

  AdSettings settings_;
  bool initialized_ = false;
  Kind interstitial_;
  Kind rewarded_;
  std::optional<OnScreen> onScreen_;
  std::unique_ptr<BannerView> banner_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace adkit
