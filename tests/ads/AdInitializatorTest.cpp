// The ad controller: its start, the banner, the interstitial at a switch, the rewarded ad
// and its payment, every log line, and its handlers leaving with its scene.
#include "src/ads/AdInitializator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/SpineFixture.h"
#include "kits/ads/AdEventPump.h"
#include "kits/ads/MediationManager.h"
#include "src/core/AdsEvents.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/core/SceneEvents.h"

namespace {

using adkit::AdType;
using Korvane::Ads::AdInitializator;
using Korvane::Menu::CurrencyEvents;
using Korvane::Menu::MenuUIEvents;

// Hears what the controller raises, as the wallet, the reward pop-ups and the transition do.
class Ear : public engine::Component {
 public:
  void BeforeFirstFrame() override {
    CurrencyEvents::OnDollarsAdded.Subscribe(this, &Ear::Added);
    MenuUIEvents::OnFreeRewardFinished.Subscribe(this, &Ear::Finished);
    SceneEvents::OnAllowSceneActivation.Subscribe(this, &Ear::Allowed);
  }
  void OnDestroyed() override {
    CurrencyEvents::OnDollarsAdded.Unsubscribe(this, &Ear::Added);
    MenuUIEvents::OnFreeRewardFinished.Unsubscribe(this, &Ear::Finished);
    SceneEvents::OnAllowSceneActivation.Unsubscribe(this, &Ear::Allowed);
  }
  void Added(int dollars) { added.push_back(dollars); }
  void Finished() { ++finished; }
  void Allowed() { ++allowed; }

  // Kept as a list rather than a sum, so that a payment made twice shows up as two entries.
  std::vector<int> added;
  int finished = 0;
  int allowed = 0;
};

// Tests set the ad settings first, open a scene, play the user's part through the manager (Click,
// Close, Finish) and then read the outcome from the Ear, the handler counts and the log.
class AdInitializatorTest : public test::SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    // Needed before every test because TearDown resets the manager but leaves changed settings
    // behind.
    adkit::DefaultAdSettings() = {};
    adkit::MediationManager::ResetForTests();
  }
  void TearDown() override {
    SpineFixture::TearDown();
    // Comes last because a controller still alive would be holding the manager that is reset here.
    adkit::MediationManager::ResetForTests();
  }

  // A scene with the controller, the kit's event pump and an ear; runs its first frame.
  AdInitializator& Open(const std::string& name = "Ads", bool showBanner = true,
                        bool showInterstitial = true) {
    auto& scene = Load(name, [=](engine::Scene& scene) {
      auto& object = scene.CreateRoot("SceneTransition");
      object.AddComponent<AdInitializator>(showBanner, showInterstitial);
      object.AddComponent<adkit::AdEventPump>();
      scene.CreateRoot("Ear").AddComponent<Ear>();
    });
    // This frame lets the components start; after it the controller's handlers are registered and
    // the Ear is listening.
    Frames(1);
    // The reference is good only while this scene stays loaded; a later Open or Unload ends it.
    return *scene.Find("SceneTransition")->GetComponent<AdInitializator>();
  }
  // Looks in the active scene, so after several Opens it finds the latest Ear, whose counters
  // began at zero.
  static Ear& Heard() { return *engine::SceneManager::Active()->FindComponent<Ear>(); }
  static adkit::MediationManager& Ads() { return adkit::MediationManager::FromDefaultSettings(); }
  static adkit::BannerView& Banner() { return Ads().GetBannerView(adkit::BannerSize::Standard); }
  // The log since the last call, as "info: ..." and "warning: ..." lines.
  std::vector<std::string> TakeLog() {
    std::vector<std::string> lines;
    for (const auto& line : engine::Log::Lines())
      lines.push_back(std::string(engine::ToString(line.level)) + ": " + line.text);
    // Clearing is what lets tests call this once and ignore the result, to drop the start-up lines
    // before the part they check.
    engine::Log::Clear();
    return lines;
  }
};

TEST_F(AdInitializatorTest, StartingShowsTheBannerAtTheTopCentreAndRegistersEveryHandler) {
  Open();
  EXPECT_TRUE(Ads().IsInitialized());
  EXPECT_EQ(Banner().Position(), adkit::BannerPosition::TopCenter);
  EXPECT_TRUE(Banner().IsShown());
  // One handler on each of the five channels makes 5; a missing one lowers the sum and a doubled
  // one raises it.
  EXPECT_EQ(Banner().OnLoaded.Count() + Banner().OnFailedToLoad.Count() +
                Banner().OnPresented.Count() + Banner().OnClicked.Count() +
                Banner().OnHidden.Count(),
            5);
  EXPECT_EQ(Ads().OnInterstitialShown.Count() + Ads().OnInterstitialOpening.Count() +
                Ads().OnInterstitialShowFailed.Count() + Ads().OnInterstitialClicked.Count() +
                Ads().OnInterstitialClosed.Count(),
            5);
  EXPECT_EQ(Ads().OnRewardedShown.Count() + Ads().OnRewardedOpening.Count() +
                Ads().OnRewardedShowFailed.Count() + Ads().OnRewardedClicked.Count() +
                Ads().OnRewardedCompleted.Count() + Ads().OnRewardedClosed.Count(),
            6);
  EXPECT_EQ(AdsEvents::OnShowRewardedButtonClicked.Count(), 1);
  // Gives the event pump a frame to deliver what the banner raised at the start.
  Frames(1);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"info: Banner is loaded",
                                                 "info: Banner ad is Banner from house-network"}));
}

TEST_F(AdInitializatorTest, BannerFailuresClicksAndHidingAreLogged) {
  adkit::DefaultAdSettings().bannerFails = true;
  Open();
  Frames(1);
  EXPECT_EQ(TakeLog(),
            std::vector<std::string>{"warning: Banner is failed to load because of NoFill"});
  EXPECT_FALSE(Banner().IsShown());

  engine::SceneManager::Unload();  // the controller goes before the manager it holds
  adkit::MediationManager::ResetForTests();
  adkit::DefaultAdSettings().bannerFails = false;
  auto& again = Open("Again");
  Frames(1);
  TakeLog();
  Banner().Click();
  again.HideBanner();
  Frames(1);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"info: Banner is being clicked",
                                                 "info: Banner is being hidden"}));
}

// No frame runs between the call and the check, so a release that waited for the event pump would
// fail here.
TEST_F(AdInitializatorTest, AnInterstitialThatIsNotReadyReleasesActivationInTheSameCall) {
  adkit::DefaultAdSettings().interstitialReady = false;
  auto& ads = Open();
  ads.ShowInterstitial();
  EXPECT_EQ(Heard().allowed, 1);
  EXPECT_EQ(Ads().AdOnScreen(), std::nullopt);
}

TEST_F(AdInitializatorTest, InterstitialsSwitchedOffReleaseActivationAndKeepTheBanner) {
  auto& ads = Open("Ads", true, false);
  ads.ShowInterstitial();
  EXPECT_EQ(Heard().allowed, 1);
  // Leaves time for a mistaken hiding of the banner to take effect before the check.
  Frames(1);
  EXPECT_TRUE(Banner().IsShown());
}

// The activation must stay held for as long as the ad is open, or the next scene would appear
// underneath it.
TEST_F(AdInitializatorTest, AShownInterstitialReleasesActivationWhenItIsClosed) {
  auto& ads = Open();
  Frames(1);
  TakeLog();
  ads.ShowInterstitial();
  EXPECT_EQ(Heard().allowed, 0);
  Frames(1);
  EXPECT_FALSE(Banner().IsActive()) << "hidden when the interstitial opens";
  Ads().Click();
  // Ten frames after a click show that neither the click nor the passing of time releases the
  // activation; only the closing does.
  Frames(10);
  EXPECT_EQ(Heard().allowed, 0);
  Ads().Close();
  Frames(1);
  EXPECT_EQ(Heard().allowed, 1);
  // The list ends with the click: closing an interstitial raises the activation channel but logs
  // nothing, unlike closing a rewarded ad.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                           "info: Interstitial ad is Interstitial from house-network",
                           "info: Interstitial is shown",
                           // the banner's own event follows in the next delivery
                           "info: Banner is being hidden",
                           "info: Interstitial is being clicked",
                       }));
}

// SceneTransition holds the next scene back until the activation channel is raised, so a failed ad
// has to raise it too; otherwise the switch would never finish.
TEST_F(AdInitializatorTest, AFailingInterstitialIsLoggedAndReleasesActivation) {
  auto& ads = Open();
  Frames(1);
  TakeLog();
  Ads().FailNextShow(AdType::Interstitial, "no fill");
  ads.ShowInterstitial();
  Frames(1);
  EXPECT_EQ(Heard().allowed, 1);
  EXPECT_EQ(TakeLog(),
            std::vector<std::string>{"warning: Interstitial is failed to show because of no fill"});
}

TEST_F(AdInitializatorTest, ARewardedRequestWithNothingReadyOnlyStoresTheAmount) {
  adkit::DefaultAdSettings().rewardedReady = false;
  auto& ads = Open();
  Frames(1);
  TakeLog();
  AdsEvents::SendShowRewardedButtonClicked(500);
  EXPECT_EQ(ads.Dollars(), 500);
  // Nothing queued means that no ad was even attempted.
  EXPECT_EQ(Ads().PendingEvents(), 0);
  // Several frames, so that a late payment or log line would be caught.
  Frames(5);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_TRUE(Heard().added.empty());
  EXPECT_EQ(Heard().finished, 0);
}

TEST_F(AdInitializatorTest, ARewardedAdWatchedToTheEndPaysOnceThenTheBannerReturns) {
  Open();
  Frames(1);
  TakeLog();
  AdsEvents::SendShowRewardedButtonClicked(500);
  Frames(1);
  EXPECT_FALSE(Banner().IsActive());
  // Finish leads to both completion and closing, in that order in the log below. The payment
  // belongs to completion, since an ad that is merely closed pays nothing.
  Ads().Finish();
  Frames(1);
  EXPECT_EQ(Heard().added, std::vector<int>{500});
  EXPECT_EQ(Heard().finished, 1);
  EXPECT_TRUE(Banner().IsShown());
  // The returning banner's event is raised while the previous delivery is being handled, so its
  // line needs one more frame.
  Frames(1);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                           "info: Rewarded ad is Rewarded from house-network",
                           "info: Rewarded is shown",
                           "info: Banner is being hidden",
                           "info: Rewarded is completed",
                           "info: Rewarded is closed",
                           "info: Banner ad is Banner from house-network",
                       }));
}

// The manager outlives the scenes, so a controller that left its handlers behind would react to
// this ad as well and could pay a second time.
TEST_F(AdInitializatorTest, ARewardedAdPaysOnceAfterSeveralSceneChanges) {
  Open("First");
  Open("Second");
  Open("Third");
  EXPECT_EQ(Ads().OnRewardedCompleted.Count(), 1) << "only the current scene's controller";
  AdsEvents::SendShowRewardedButtonClicked(250);
  Frames(1);
  Ads().Finish();
  Frames(1);
  EXPECT_EQ(Heard().added, std::vector<int>{250});
  EXPECT_EQ(Heard().finished, 1);
}

// Makes two attempts in one scene: the first is clicked and closed before its end, the second
// fails to show. A click alone must not count as watching.
TEST_F(AdInitializatorTest, ARewardedAdClosedEarlyOrFailingPaysNothing) {
  Open();
  Frames(1);
  TakeLog();
  AdsEvents::SendShowRewardedButtonClicked(100);
  Frames(1);
  Ads().Click();
  Ads().Close();
  Frames(1);
  Ads().FailNextShow(AdType::Rewarded, "timeout");
  AdsEvents::SendShowRewardedButtonClicked(100);
  Frames(1);
  EXPECT_TRUE(Heard().added.empty());
  EXPECT_EQ(Heard().finished, 0);
  const auto log = TakeLog();
  // Searches for single lines because the log also holds others from both attempts; only the last
  // line has a fixed place.
  EXPECT_NE(std::find(log.begin(), log.end(), "info: Rewarded is being clicked"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "info: Rewarded is closed"), log.end());
  EXPECT_EQ(log.back(), "warning: Rewarded is failed to show because of timeout");
}

// The first flag must win over both ways of showing the banner: a direct ShowBanner call and its
// return after a rewarded ad.
TEST_F(AdInitializatorTest, WithTheBannerOffItStaysHiddenAfterARewardedAd) {
  auto& ads = Open("Ads", false, true);
  ads.ShowBanner();
  EXPECT_FALSE(Banner().IsActive());
  AdsEvents::SendShowRewardedButtonClicked(100);
  Frames(1);
  Ads().Finish();
  Frames(1);
  EXPECT_FALSE(Banner().IsActive());
}

TEST_F(AdInitializatorTest, ChangeSceneAndSendDollarsRaiseTheirChannels) {
  auto& ads = Open();
  // Stores the 75 that SendDollars pays out below. The ad is never finished, so the single payment
  // comes from that direct call.
  AdsEvents::SendShowRewardedButtonClicked(75);
  ads.ChangeScene();
  ads.SendDollars();
  EXPECT_EQ(Heard().allowed, 1);
  EXPECT_EQ(Heard().added, std::vector<int>{75});
}

// The static channel and the manager outlive the scene, so a handler left on either would later be
// called on a destroyed controller.
TEST_F(AdInitializatorTest, DestroyingItRemovesEveryHandler) {
  Open();
  engine::SceneManager::Unload();
  EXPECT_EQ(AdsEvents::OnShowRewardedButtonClicked.Count(), 0);
  EXPECT_EQ(Ads().OnRewardedCompleted.Count() + Ads().OnInterstitialClosed.Count() +
                Banner().OnLoaded.Count(),
            0);
}

}  // namespace
