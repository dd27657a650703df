/*
 * Connects the scene's ads to the mediation manager and turns ad outcomes into game events.
 * Start-up fetches the manager and the banner view, hooks handlers to both and sets the banner's
 * visibility; the methods that show or hide ads use those pointers, so start-up must run before
 * them. A rewarded request stores its amount in _dollars, which is sent when the completion
 * callback arrives. An interstitial request leads to the release of the scene activation: at once
 * when no ad is shown, otherwise from the closed or failed callback.
 */
#include "src/ads/AdInitializator.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "kits/ads/MediationManager.h"
#include "src/core/AdsEvents.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/core/SceneEvents.h"

namespace Korvane::Ads {

using adkit::AdInfo;
using adkit::AdType;
using adkit::BannerError;
using adkit::BannerView;
using engine::Log;

void AdInitializator::BeforeFirstFrame() {
  Initialize();
  // Subscribed after Initialize, so _manager is already set when the first rewarded request
  // arrives.
  AdsEvents::OnShowRewardedButtonClicked.Subscribe(this, &AdInitializator::ShowRewarded);
}

void AdInitializator::OnDestroyed() {
  // The channel is static and keeps a pointer to this component; a handler left in it would be
  // called on a destroyed object by the next request.
  AdsEvents::OnShowRewardedButtonClicked.Unsubscribe(this, &AdInitializator::ShowRewarded);
  // The manager outlives the scene; only the controller of the current scene may hear it.
  if (_manager) _manager->RemoveHandlers(this);
}

void AdInitializator::Initialize() {
  // Comes first because both branches below use the banner view it fetches.
  InitializeAds();
  if (_showBanner)
    ShowBanner();
  else
    HideBanner();
}

void AdInitializator::InitializeAds() {
  _manager = &adkit::MediationManager::FromDefaultSettings();
  _manager->Initialize();
  InitializeBanner();
  InitializeInterstitial();
  InitializeRewarded();
}

void AdInitializator::InitializeBanner() {
  _bannerView = &_manager->GetBannerView(adkit::BannerSize::Standard);
  _bannerView->SetPosition(adkit::BannerPosition::TopCenter);
  _bannerView->OnLoaded.Add(this, [this](BannerView& view) { OnBannerLoaded(view); });
  _bannerView->OnFailedToLoad.Add(
      this, [this](BannerView& view, BannerError error) { OnBannerFailedToLoad(view, error); });
  _bannerView->OnPresented.Add(
      this, [this](BannerView& view, const AdInfo& info) { OnBannerPresented(view, info); });
  _bannerView->OnClicked.Add(this, [this](BannerView& view) { OnBannerClicked(view); });
  _bannerView->OnHidden.Add(this, [this](BannerView& view) { OnBannerHidden(view); });
}

void AdInitializator::InitializeInterstitial() {
  // The handlers capture this, so they must not outlive the component; OnDestroyed passes the same
  // pointer to RemoveHandlers.
  _manager->OnInterstitialShown.Add(this, [this] { OnInterstitialShown(); });
  _manager->OnInterstitialOpening.Add(this,
                                      [this](const AdInfo& info) { OnInterstitialOpening(info); });
  _manager->OnInterstitialShowFailed.Add(
      this, [this](const std::string& error) { OnInterstitialShowFailed(error); });
  _manager->OnInterstitialClicked.Add(this, [this] { OnInterstitialClicked(); });
  _manager->OnInterstitialClosed.Add(this, [this] { OnInterstitialClosed(); });
}

void AdInitializator::InitializeRewarded() {
  _manager->OnRewardedShown.Add(this, [this] { OnRewardedVideoShown(); });
  _manager->OnRewardedOpening.Add(this, [this](const AdInfo& info) { OnRewardedOpening(info); });
  _manager->OnRewardedShowFailed.Add(
      this, [this](const std::string& error) { OnRewardedVideoShowFailed(error); });
  _manager->OnRewardedClicked.Add(this, [this] { OnRewardedVideoClicked(); });
  _manager->OnRewardedCompleted.Add(this, [this] { OnRewardedVideoCompleted(); });
  _manager->OnRewardedClosed.Add(this, [this] { OnRewardedVideoClosed(); });
}

void AdInitializator::ShowBanner() {
  // The flag is tested again here because OnRewardedVideoClosed calls this too, and a scene set up
  // without a banner must not gain one after an ad.
  if (_showBanner) _bannerView->SetActive(true);
}

void AdInitializator::HideBanner() {
  _bannerView->SetActive(false);
}

void AdInitializator::ShowInterstitial() {
  // The scene change waits on this method. With no ad ready, or with interstitials turned off, no
  // closing callback will follow, so the activation is released right away.
  const bool ready = _manager->IsReady(AdType::Interstitial);
  if (ready && _showInterstitial)
    _manager->Show(AdType::Interstitial);
  else
    SceneEvents::SendAllowSceneActivation();
}

void AdInitializator::ShowRewarded(int money) {
  // Kept here because the completion callback carries no amount: ShowRewarded(500) stores 500, and
  // OnRewardedVideoCompleted sends 500. A later request overwrites it. When no ad is ready the
  // amount is stored but nothing is sent.
  _dollars = money;
  if (_manager->IsReady(AdType::Rewarded)) _manager->Show(AdType::Rewarded);
}

// Releases the held-back scene without involving an ad.
void AdInitializator::ChangeScene() {
  SceneEvents::SendAllowSceneActivation();
}

void AdInitializator::SendDollars() {
  Menu::CurrencyEvents::SendDollarsAdded(_dollars);
}

void AdInitializator::OnBannerLoaded(BannerView&) {
  Log::Info("Banner is loaded");
}

void AdInitializator::OnBannerFailedToLoad(BannerView&, BannerError error) {
  Log::Warning("Banner is failed to load because of " + std::string(adkit::ToString(error)));
}

void AdInitializator::OnBannerPresented(BannerView&, const AdInfo& info) {
  Log::Info("Banner ad is " + info.Text());
}

void AdInitializator::OnBannerClicked(BannerView&) {
  Log::Info("Banner is being clicked");
}

void AdInitializator::OnBannerHidden(BannerView&) {
  Log::Info("Banner is being hidden");
}

void AdInitializator::OnInterstitialShown() {
  Log::Info("Interstitial is shown");
}

void AdInitializator::OnInterstitialOpening(const AdInfo& info) {
  Log::Info("Interstitial ad is " + info.Text());
  HideBanner();
}

void AdInitializator::OnInterstitialShowFailed(const std::string& error) {
  Log::Warning("Interstitial is failed to show because of " + error);
  // A failed show must release the scene just as a closed ad does, or the change would stay held
  // back.
  SceneEvents::SendAllowSceneActivation();
}

void AdInitializator::OnInterstitialClicked() {
  Log::Info("Interstitial is being clicked");
}

void AdInitializator::OnInterstitialClosed() {
  SceneEvents::SendAllowSceneActivation();
}

void AdInitializator::OnRewardedVideoShown() {
  Log::Info("Rewarded is shown");
  HideBanner();
}

void AdInitializator::OnRewardedOpening(const AdInfo& info) {
  Log::Info("Rewarded ad is " + info.Text());
}

void AdInitializator::OnRewardedVideoShowFailed(const std::string& error) {
  Log::Warning("Rewarded is failed to show because of " + error);
}

void AdInitializator::OnRewardedVideoClicked() {
  Log::Info("Rewarded is being clicked");
}

// The dollars hang on completion, not on closing: OnRewardedVideoClosed only logs and restores the
// banner.
void AdInitializator::OnRewardedVideoCompleted() {
  Menu::CurrencyEvents::SendDollarsAdded(_dollars);
  Menu::MenuUIEvents::SendFreeRewardFinished();
  Log::Info("Rewarded is completed");
}

void AdInitializator::OnRewardedVideoClosed() {
  Log::Info("Rewarded is closed");
  // Undoes the hiding done in OnRewardedVideoShown, as far as _showBanner allows.
  ShowBanner();
}

void AdInitializator::Describe(nlohmann::json& out) const {
  out["showBanner"] = _showBanner;
  out["showInterstitial"] = _showInterstitial;
  out["dollars"] = _dollars;
}

}  // namespace Korvane::Ads
