#pragma once
// The game's one contact with the ad mediation kit, one per scene on the scene
// transition's object: the banner at the top centre, an interstitial at the end of every
// closing animation (after which the held-back scene activation is released), and the
// rewarded ad that pays the requested dollars when watched to the end.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "kits/ads/AdTypes.h"

namespace adkit {
class BannerView;
class MediationManager;
}  // namespace adkit

namespace Korvane::Ads {

class AdInitializator : public engine::Component {
 public:
  explicit AdInitializator(bool showBanner = true, bool showInterstitial = true)
      : _showBanner(showBanner), _showInterstitial(showInterstitial) {}

  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  void Initialize();
  void InitializeAds();
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowRewarded(int money);
  void ChangeScene();
  void SendDollars();

  void OnBannerLoaded(adkit::BannerView& view);
  void OnBannerFailedToLoad(adkit::BannerView& view, adkit::BannerError error);
  void OnBannerPresented(adkit::BannerView& view, const adkit::AdInfo& info);
  void OnBannerClicked(adkit::BannerView& view);
  void OnBannerHidden(adkit::BannerView& view);

  void OnInterstitialShown();
  void OnInterstitialOpening(const adkit::AdInfo& info);
  void OnInterstitialShowFailed(const std::string& error);
  void OnInterstitialClicked();
  void OnInterstitialClosed();

  void OnRewardedVideoShown();
  void OnRewardedOpening(const adkit::AdInfo& info);
  void OnRewardedVideoShowFailed(const std::string& error);
  void OnRewardedVideoClicked();
  void OnRewardedVideoCompleted();
  void OnRewardedVideoClosed();

  std::int32_t Dollars() const { return _dollars; }
  void Describe(nlohmann::json& out) const override;

 private:
  void InitializeBanner();
  void InitializeInterstitial();
  void InitializeRewarded();

  bool _showBanner;
  bool _showInterstitial;
  adkit::MediationManager* _manager = nullptr;
  adkit::BannerView* _bannerView = nullptr;
  std::int32_t _dollars = 0;
};

}  // namespace Korvane::Ads
