// The ad mediation kit: one manager from the default settings, readiness, showing, the
// ad on screen ended by the player, and events that wait for the main thread's delivery.
#include "kits/ads/MediationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace {

using adkit::AdType;
using adkit::MediationManager;

// The tests share a rhythm: Listen subscribes, an action such as Show queues events, and Delivered
// hands them out and returns the texts. A test that changes DefaultAdSettings() to shape its
// manager must do so before its first FromDefaultSettings call, because later changes do not reach
// a manager already built.
class MediationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    // The settings and the manager are shared by the whole process, so a value such as
    // rewardedReady = false left by one test would otherwise shape the next test's manager.
    adkit::DefaultAdSettings() = {};
    MediationManager::ResetForTests();
  }
  void TearDown() override {
    // Handlers capture the fixture and, in some tests, locals of the test body, so none of them
    // may be called once the test is over.
    MediationManager::ResetForTests();
    adkit::DefaultAdSettings() = {};
    engine::Engine::Reset();
  }

  // Records every event of the manager and its banner in order.
  void Listen(MediationManager& ads) {
    // Builds a handler for the events that carry no arguments. The inner lambda copies the text,
    // since the parameter is gone by the time the event is delivered.
    const auto note = [this](std::string text) { return [this, text] { heard.push_back(text); }; };
    ads.OnInterstitialShown.Add(this, note("interstitial shown"));
    // Info.Text() puts the ad type and the network into the entry, as in "interstitial opening
    // Interstitial from house-network".
    ads.OnInterstitialOpening.Add(this, [this](const adkit::AdInfo& info) {
      heard.push_back("interstitial opening " + info.Text());
    });
    ads.OnInterstitialShowFailed.Add(this, [this](const std::string& error) {
      heard.push_back("interstitial failed " + error);
    });
    ads.OnInterstitialClicked.Add(this, note("interstitial clicked"));
    ads.OnInterstitialClosed.Add(this, note("interstitial closed"));
    ads.OnRewardedShown.Add(this, note("rewarded shown"));
    ads.OnRewardedOpening.Add(
        this, [this](const adkit::AdInfo&) { heard.push_back("rewarded opening"); });
    ads.OnRewardedShowFailed.Add(
        this, [this](const std::string& error) { heard.push_back("rewarded failed " + error); });
    ads.OnRewardedClicked.Add(this, note("rewarded clicked"));
    ads.OnRewardedCompleted.Add(this, note("rewarded completed"));
    ads.OnRewardedClosed.Add(this, note("rewarded closed"));
    // The view fetched here is the same object a test gets when it asks for the Standard size
    // later, so these handlers also hear what that test does to its banner.
    auto& banner = ads.GetBannerView(adkit::BannerSize::Standard);
    banner.OnLoaded.Add(this, [this](adkit::BannerView&) { heard.push_back("banner loaded"); });
    banner.OnFailedToLoad.Add(this, [this](adkit::BannerView&, adkit::BannerError error) {
      heard.push_back("banner failed " + std::string(adkit::ToString(error)));
    });
    banner.OnPresented.Add(this, [this](adkit::BannerView&, const adkit::AdInfo& info) {
      heard.push_back("banner presented " + info.Text());
    });
    banner.OnClicked.Add(this, [this](adkit::BannerView&) { heard.push_back("banner clicked"); });
    banner.OnHidden.Add(this, [this](adkit::BannerView&) { heard.push_back("banner hidden"); });
  }
  std::vector<std::string> Delivered(MediationManager& ads) {
    ads.DeliverEvents();
    // Returns the entries and leaves the list empty, so each call yields just what was heard since
    // the one before.
    return std::exchange(heard, {});
  }

  // Handlers append here while events are being delivered, so the order is that of the calls.
  std::vector<std::string> heard;
};

TEST_F(MediationManagerTest, EveryRequestGetsTheSameManagerBuiltFromTheDefaults) {
  adkit::DefaultAdSettings().rewardedReady = false;
  MediationManager& first = MediationManager::FromDefaultSettings();
  adkit::DefaultAdSettings().rewardedReady = true;  // read once, when built
  EXPECT_EQ(&MediationManager::FromDefaultSettings(), &first);
  EXPECT_EQ(MediationManager::Existing(), &first);
  EXPECT_TRUE(first.IsReady(AdType::Interstitial));
  // False is the value from before the build. Had the second request read the settings again, this
  // would be true.
  EXPECT_FALSE(first.IsReady(AdType::Rewarded));
  EXPECT_EQ(&first.GetBannerView(adkit::BannerSize::Standard),
            &first.GetBannerView(adkit::BannerSize::Standard));
}

TEST_F(MediationManagerTest, EventsWaitForTheMainThreadsDelivery) {
  auto& ads = MediationManager::FromDefaultSettings();
  Listen(ads);
  ads.Show(AdType::Interstitial);
  // The ad is already showing at this point, yet no handler has run: Show only queues its two
  // events, opening first and then shown.
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(ads.PendingEvents(), 2);
  EXPECT_EQ(Delivered(ads),
            (std::vector<std::string>{"interstitial opening Interstitial from house-network",
                                      "interstitial shown"}));
  EXPECT_EQ(ads.PendingEvents(), 0);
}

TEST_F(MediationManagerTest, FinishingARewardedAdCompletesItThenClosesIt) {
  auto& ads = MediationManager::FromDefaultSettings();
  Listen(ads);
  ads.Show(AdType::Rewarded);
  // Throws away the opening and shown entries, so the comparison below starts with the click.
  Delivered(ads);
  EXPECT_EQ(ads.AdOnScreen(), AdType::Rewarded);
  EXPECT_TRUE(ads.Click());
  EXPECT_TRUE(ads.Finish());
  // The screen is free as soon as Finish returns, while the completed and closed events still wait
  // for delivery.
  EXPECT_EQ(ads.AdOnScreen(), std::nullopt);
  EXPECT_EQ(Delivered(ads), (std::vector<std::string>{"rewarded clicked", "rewarded completed",
                                                      "rewarded closed"}));
  EXPECT_FALSE(ads.Finish()) << "nothing is on screen any more";
  EXPECT_FALSE(ads.Close());
}

TEST_F(MediationManagerTest, ClosingEarlyOrFinishingAnInterstitialOnlyCloses) {
  auto& ads = MediationManager::FromDefaultSettings();
  Listen(ads);
  // Close frees the screen for the second type. For the rewarded ad the single closed entry also
  // proves that leaving early completes nothing, so no reward is due.
  for (AdType type : {AdType::Rewarded, AdType::Interstitial}) {
    ads.Show(type);
    Delivered(ads);
    ASSERT_TRUE(ads.Close());
    // ToString gives the lower-case word the recorded entries begin with, as in "rewarded closed",
    // whereas AdInfo::Text() writes the type with a capital.
    const std::string closed = std::string(adkit::ToString(type)) + " closed";
    EXPECT_EQ(Delivered(ads), std::vector<std::string>{closed});
  }
  ads.Show(AdType::Interstitial);
  Delivered(ads);
  ads.Finish();
  EXPECT_EQ(Delivered(ads), std::vector<std::string>{"interstitial closed"});
}

TEST_F(MediationManagerTest, ShowsThatCannotHappenReportAFailure) {
  auto& ads = MediationManager::FromDefaultSettings();
  Listen(ads);
  ads.SetReady(AdType::Rewarded, false);
  ads.Show(AdType::Rewarded);
  // The failure is the sole event: a refused show never gets as far as opening.
  EXPECT_EQ(Delivered(ads), std::vector<std::string>{"rewarded failed no ad is ready"});

  ads.FailNextShow(AdType::Interstitial, "no fill");
  ads.Show(AdType::Interstitial);
  EXPECT_EQ(Delivered(ads), std::vector<std::string>{"interstitial failed no fill"});
  EXPECT_EQ(ads.AdOnScreen(), std::nullopt);

  ads.Show(AdType::Interstitial);  // the failure was for one show only
  Delivered(ads);
  EXPECT_EQ(ads.AdOnScreen(), AdType::Interstitial);
  // Made ready again so that the ad on screen is the one reason left to refuse the next show.
  ads.SetReady(AdType::Rewarded, true);
  ads.Show(AdType::Rewarded);
  EXPECT_EQ(Delivered(ads), std::vector<std::string>{"rewarded failed another ad is on screen"});
  EXPECT_EQ(ads.AdOnScreen(), AdType::Interstitial);
}

TEST_F(MediationManagerTest, TheAdOnScreenCountsDownInGameTime) {
  adkit::DefaultAdSettings().watchSeconds = 3;
  auto& ads = MediationManager::FromDefaultSettings();
  // This first step only brings the clock to 0, so its half second does not count. The two steps
  // after the show take 1 second off the 3, which leaves 2.
  engine::Engine::Step(0.5f);  // time 0
  ads.Show(AdType::Rewarded);
  EXPECT_FLOAT_EQ(ads.SecondsLeft(), 3);
  engine::Engine::Step(0.5f);
  engine::Engine::Step(0.5f);
  EXPECT_FLOAT_EQ(ads.SecondsLeft(), 2);
  // Eight steps add 4 seconds, 5 in all since the show. The count stops at 0 instead of going on
  // to -2.
  for (int i = 0; i < 8; ++i) engine::Engine::Step(0.5f);
  EXPECT_FLOAT_EQ(ads.SecondsLeft(), 0);
  EXPECT_EQ(ads.AdOnScreen(), AdType::Rewarded) << "the player still has to close it";
}

TEST_F(MediationManagerTest, TheBannerLoadsOncePresentsOnEveryShowAndReportsHiding) {
  auto& ads = MediationManager::FromDefaultSettings();
  Listen(ads);
  auto& banner = ads.GetBannerView(adkit::BannerSize::Standard);
  banner.SetPosition(adkit::BannerPosition::TopCenter);
  EXPECT_EQ(banner.Position(), adkit::BannerPosition::TopCenter);
  banner.SetActive(true);
  // The banner is up at once, though its loaded and presented events are still queued.
  EXPECT_TRUE(banner.IsShown());
  banner.Click();
  banner.SetActive(false);
  banner.SetActive(false);  // already hidden: nothing more
  banner.SetActive(true);
  // One delivery brings everything in the order it happened. The second activation adds a
  // presented entry but no second loaded one, and the repeated hide adds nothing.
  EXPECT_EQ(Delivered(ads),
            (std::vector<std::string>{"banner loaded", "banner presented Banner from house-network",
                                      "banner clicked", "banner hidden",
                                      "banner presented Banner from house-network"}));
}

TEST_F(MediationManagerTest, AFailingBannerIsNeverShown) {
  adkit::DefaultAdSettings().bannerFails = true;
  auto& ads = MediationManager::FromDefaultSettings();
  Listen(ads);
  auto& banner = ads.GetBannerView(adkit::BannerSize::Standard);
  banner.SetActive(true);
  // IsActive tells what was asked for and IsShown what came of it, so the two differ after a
  // failed load.
  EXPECT_TRUE(banner.IsActive());
  EXPECT_FALSE(banner.IsShown());
  EXPECT_EQ(Delivered(ads), std::vector<std::string>{"banner failed NoFill"});
}

TEST_F(MediationManagerTest, AnOwnerRemovesAllItsHandlersAtOnce) {
  auto& ads = MediationManager::FromDefaultSettings();
  Listen(ads);
  int other = 0;
  // An owner is told apart by its address, so the local counter serves as a second owner beside
  // the fixture.
  ads.OnInterstitialShown.Add(&other, [&other] { ++other; });
  ads.RemoveHandlers(this);
  ads.Show(AdType::Interstitial);
  ads.GetBannerView(adkit::BannerSize::Standard).SetActive(true);
  // This call also runs the delivery that raises the counter, so it has to come before the check
  // of other.
  EXPECT_TRUE(Delivered(ads).empty());
  EXPECT_EQ(other, 1);
}

TEST_F(MediationManagerTest, EventsQueuedDuringDeliveryWaitForTheNextOne) {
  auto& ads = MediationManager::FromDefaultSettings();
  // Close runs inside the first delivery and queues the closed event there. Leaving it for the
  // next delivery means handlers that keep queuing events cannot hold one delivery in an endless
  // loop.
  ads.OnInterstitialShown.Add(this, [&ads] { ads.Close(); });
  ads.OnInterstitialClosed.Add(this, [this] { heard.push_back("closed"); });
  ads.Show(AdType::Interstitial);
  ads.DeliverEvents();
  EXPECT_TRUE(heard.empty());
  ads.DeliverEvents();
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
}

}  // namespace
