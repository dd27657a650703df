/*
 * Tracks the one full-screen ad and queues what happens to it instead of raising events on the
 * spot. Show fills onScreen_, Finish or Close empties it, and these and Click append closures that
 * DeliverEvents runs later. State therefore changes before handlers hear of it: an ad may already
 * be finished while its opening event still waits.
 */
#include "kits/ads/MediationManager.h"

#include <algorithm>
#include <utility>

#include "engine/Time.h"

namespace adkit {
namespace {

std::unique_ptr<MediationManager>& Instance() {
  static std::unique_ptr<MediationManager> manager;
  return manager;
}

}  // namespace

MediationManager& MediationManager::FromDefaultSettings() {
  auto& manager = Instance();
  // The constructor is private, so make_unique could not call it. The manager copies the settings,
  // so later changes to the defaults do not reach it.
  if (!manager) manager.reset(new MediationManager(DefaultAdSettings()));
  return *manager;
}

MediationManager* MediationManager::Existing() {
  return Instance().get();
}

void MediationManager::ResetForTests() {
  Instance().reset();
}

MediationManager::MediationManager(const AdSettings& settings)
    : settings_(settings),
      interstitial_{settings.interstitialReady, std::nullopt},
      rewarded_{settings.rewardedReady, std::nullopt} {}

BannerView& MediationManager::GetBannerView(BannerSize size) {
  // Only the first call's size counts; later calls get the same banner whatever they ask for.
  if (!banner_) banner_.reset(new BannerView(*this, size));
  return *banner_;
}

bool MediationManager::IsReady(AdType type) const {
  return KindOf(type).ready;
}

void MediationManager::Show(AdType type) {
  Kind& kind = KindOf(type);
  // Checked first and cleared as it is read, so a planned failure spoils exactly one show, even
  // one that would have failed anyway because no ad was ready.
  if (kind.nextFailure) return QueueShowFailed(type, *std::exchange(kind.nextFailure, {}));
  if (!kind.ready) return QueueShowFailed(type, "no ad is ready");
  if (onScreen_) return QueueShowFailed(type, "another ad is on screen");
  onScreen_ = OnScreen{type, engine::Time::Now()};
  // Captured by value below, since the closures run after this local is gone.
  const AdInfo info = InfoFor(type == AdType::Interstitial ? "Interstitial" : "Rewarded");
  if (type == AdType::Interstitial) {
    Queue([this, info] { OnInterstitialOpening.Raise(info); });
    Queue([this] { OnInterstitialShown.Raise(); });
  } else {
    Queue([this, info] { OnRewardedOpening.Raise(info); });
    Queue([this] { OnRewardedShown.Raise(); });
  }
}

void MediationManager::QueueShowFailed(AdType type, std::string error) {
  if (type == AdType::Interstitial)
    Queue([this, error] { OnInterstitialShowFailed.Raise(error); });
  else
    Queue([this, error] { OnRewardedShowFailed.Raise(error); });
}

void MediationManager::QueueClosed(AdType type) {
  if (type == AdType::Interstitial)
    Queue([this] { OnInterstitialClosed.Raise(); });
  else
    Queue([this] { OnRewardedClosed.Raise(); });
}

void MediationManager::RemoveHandlers(const void* owner) {
  OnInterstitialShown.RemoveAll(owner);
  OnInterstitialOpening.RemoveAll(owner);
  OnInterstitialShowFailed.RemoveAll(owner);
  OnInterstitialClicked.RemoveAll(owner);
  OnInterstitialClosed.RemoveAll(owner);
  OnRewardedShown.RemoveAll(owner);
  OnRewardedOpening.RemoveAll(owner);
  OnRewardedShowFailed.RemoveAll(owner);
  OnRewardedClicked.RemoveAll(owner);
  OnRewardedCompleted.RemoveAll(owner);
  OnRewardedClosed.RemoveAll(owner);
  if (banner_) banner_->RemoveHandlers(owner);
}

std::optional<AdType> MediationManager::AdOnScreen() const {
  if (!onScreen_) return std::nullopt;
  return onScreen_->type;
}

float MediationManager::SecondsLeft() const {
  if (!onScreen_) return 0;
  const double watched = engine::Time::Now() - onScreen_->shownAt;
  // With watchSeconds at 5, an ad shown 3.5 seconds ago has 1.5 left, and one shown 7 seconds ago
  // has 0. Reaching 0 ends nothing by itself: the ad stays until Finish or Close.
  return static_cast<float>(std::max(0.0, settings_.watchSeconds - watched));
}

bool MediationManager::Finish() {
  if (!onScreen_) return false;
  // Emptying onScreen_ while reading it makes a second Finish or Close return false, so one ad
  // queues one closed event.
  const AdType type = std::exchange(onScreen_, std::nullopt)->type;
  // Queued before the closed event, so handlers learn of the completion first.
  if (type == AdType::Rewarded) Queue([this] { OnRewardedCompleted.Raise(); });
  QueueClosed(type);
  return true;
}

bool MediationManager::Close() {
  if (!onScreen_) return false;
  QueueClosed(std::exchange(onScreen_, std::nullopt)->type);
  return true;
}

bool MediationManager::Click() {
  if (!onScreen_) return false;
  if (onScreen_->type == AdType::Interstitial)
    Queue([this] { OnInterstitialClicked.Raise(); });
  else
    Queue([this] { OnRewardedClicked.Raise(); });
  return true;
}

void MediationManager::SetReady(AdType type, bool ready) {
  KindOf(type).ready = ready;
}

void MediationManager::FailNextShow(AdType type, std::string error) {
  KindOf(type).nextFailure = std::move(error);
}

void MediationManager::DeliverEvents() {
  // Taking the whole queue first means a handler that queues more, say by calling Show, appends to
  // a fresh vector and not to the one being looped over.
  const auto due = std::exchange(queue_, {});
  for (const auto& event : due) event();
}

AdInfo MediationManager::InfoFor(const std::string& placement) const {
  return AdInfo{settings_.network, placement};
}

}  // namespace adkit
