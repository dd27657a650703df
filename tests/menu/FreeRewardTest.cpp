// The free-reward offer, its finished pop-up and the shortfall pop-up's watch button in one
// garage, with the ad controller and the ad kit paying for watched advertisements.
#include <gtest/gtest.h>

#include <vector>

#include "core/SpineFixture.h"
#include "engine/Preferences.h"
#include "engine/ui/Label.h"
#include "kits/ads/AdEventPump.h"
#include "kits/ads/MediationManager.h"
#include "src/ads/AdInitializator.h"
#include "src/core/AdsEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/menu/Currency.h"
#include "src/menu/FreeRewardCancelButton.h"
#include "src/menu/FreeRewardFinishedPopup.h"
#include "src/menu/FreeRewardPopup.h"
#include "src/menu/FreeRewardShowAdButton.h"
#include "src/menu/FreeRewardShowPopupButton.h"
#include "src/menu/NotEnoughMoneyShowAdButton.h"

namespace test {
namespace {

using namespace Korvane::Menu;

// Follows one dollar amount from the offer to the watch buttons, out through the rewarded-ad
// request, and back as a payment to the wallet. The buttons are called directly instead of through
// UI clicks, and the stored balance, the pop-ups' visibility and `requests_` show the outcome.
class FreeRewardTest : public SpineFixture {
 protected:
  // The base set-up runs first so that the subscription is made on the fresh channels of this
  // test. The ad manager is reset here and again in TearDown because FromDefaultSettings gives
  // access to it without any object of the scene.
  void SetUp() override {
    SpineFixture::SetUp();
    adkit::MediationManager::ResetForTests();
    AdsEvents::OnShowRewardedButtonClicked.Subscribe(this, &FreeRewardTest::Requested);
  }
  // The reverse of SetUp: the fixture leaves the channel before the base class tears the channels
  // down.
  void TearDown() override {
    AdsEvents::OnShowRewardedButtonClicked.Unsubscribe(this, &FreeRewardTest::Requested);
    SpineFixture::TearDown();
    adkit::MediationManager::ResetForTests();
  }
  void Requested(int dollars) { requests_.push_back(dollars); }

  // The finished pop-up comes before the offer in the scene, so it hears the offer's
  // amount; `finishedFirst` false builds the order that loses it.
  void LoadGarage(int adCost = 1000, bool finishedFirst = true) {
    // `adCost` and `finishedFirst` are captured by copy, and `this` gives access to the members
    // that keep pointers to the new components.
    Load("Garage", [=, this](engine::Scene& scene) {
      engine::SceneObject& system = scene.CreateRoot("System");
      system.AddComponent<Korvane::Ads::AdInitializator>();
      system.AddComponent<adkit::AdEventPump>();
      scene.CreateRoot("Wallet").AddComponent<Currency>();
      scene.CreateRoot("NotEnoughMoneyShowAdButton").AddComponent<NotEnoughMoneyShowAdButton>();
      // Kept as a lambda so that the same pop-up can be built on either side of the offer. The
      // label is created first because the pop-up's constructor takes its pointer.
      auto addFinished = [&] {
        engine::SceneObject& finished = scene.CreateRoot("FreeRewardFinishedPopup");
        amount_ = &finished.AddChild("FreeRewardAmount").AddComponent<engine::Label>();
        finished_ = &finished.AddComponent<FreeRewardFinishedPopup>(amount_);
      };
      if (finishedFirst) addFinished();
      engine::SceneObject& offer = scene.CreateRoot("FreeRewardPopup");
      auto& offerText = offer.AddChild("Text").AddComponent<engine::Label>();
      // The amount enters the scene here and nowhere else; the buttons and the finished pop-up
      // have to learn it from the offer.
      offer_ = &offer.AddComponent<FreeRewardPopup>(&offerText, adCost);
      watch_ = &offer.AddChild("FreeRewardShowAdButton").AddComponent<FreeRewardShowAdButton>();
      cancel_ = &offer.AddChild("FreeRewardCancelButton").AddComponent<FreeRewardCancelButton>();
      if (!finishedFirst) addFinished();
      scene.CreateRoot("FreeRewardShowPopupButton").AddComponent<FreeRewardShowPopupButton>();
    });
    Frames(1);
    shortfallWatch_ = engine::SceneManager::Active()
                          ->Find("NotEnoughMoneyShowAdButton")
                          ->GetComponent<NotEnoughMoneyShowAdButton>();
    showPopup_ = engine::SceneManager::Active()
                     ->Find("FreeRewardShowPopupButton")
                     ->GetComponent<FreeRewardShowPopupButton>();
  }

  // The player watches the advertisement on screen to its end; the kit reports it at the
  // next frame.
  void WatchToTheEnd() {
    // ASSERT_TRUE leaves only this helper when no advertisement is on screen, so the calling test
    // still runs on to its own checks.
    ASSERT_TRUE(adkit::MediationManager::FromDefaultSettings().Finish());
    Frames(1);
  }

  // Looks at the whole chain of parents, so a button under a hidden pop-up also counts as hidden.
  bool Shown(const engine::Component* component) const {
    return component->Object().ActiveInHierarchy();
  }
  // A missing key reads as 0, so a test can expect 0 dollars when nothing was ever paid.
  int Dollars() const { return engine::Preferences::GetInt(Currency::DollarsPref, 0); }

  // The dollar amounts of the rewarded-ad requests, in the order they were raised; an entry means
  // asked for, not paid.
  std::vector<int> requests_;
  // These pointers are filled in by LoadGarage and refer to components owned by the scene, so they
  // are null before it and valid only while that scene is loaded.
  FreeRewardPopup* offer_ = nullptr;
  FreeRewardFinishedPopup* finished_ = nullptr;
  engine::Label* amount_ = nullptr;
  FreeRewardShowAdButton* watch_ = nullptr;
  FreeRewardCancelButton* cancel_ = nullptr;
  FreeRewardShowPopupButton* showPopup_ = nullptr;
  NotEnoughMoneyShowAdButton* shortfallWatch_ = nullptr;
};

// The watch button is a child of the offer, so it holds the amount even though its pop-up is
// already hidden.
TEST_F(FreeRewardTest, SceneStartHidesBothPopupsAndHandsOutTheAmount) {
  LoadGarage();
  EXPECT_FALSE(Shown(offer_));
  EXPECT_FALSE(Shown(finished_));
  EXPECT_EQ(watch_->AdCost(), 1000);
  EXPECT_EQ(shortfallWatch_->AdCost(), 1000);
  EXPECT_EQ(amount_->text, "1000");
}

TEST_F(FreeRewardTest, EveryWatchedAdvertisementPaysAgain) {
  LoadGarage();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    showPopup_->ShowPopUp();
    ASSERT_TRUE(Shown(offer_));
    watch_->ShowAd();
    EXPECT_FALSE(Shown(offer_)) << "the offer closes as soon as the advertisement is asked for";
    WatchToTheEnd();
    // The total grows with the rounds, 1000 and then 2000, so a reward paid only once would fail
    // in the second round.
    EXPECT_EQ(Dollars(), 1000 * round);
    EXPECT_TRUE(Shown(finished_));
    EXPECT_EQ(amount_->text, "1000");
    // Closing the pop-up here makes its check in the second round prove that it opened again.
    finished_->DisablePopUp();
  }
  EXPECT_EQ(requests_, (std::vector<int>{1000, 1000}));
}

TEST_F(FreeRewardTest, AnAdvertisementClosedEarlyOrNotReadyPaysNothing) {
  LoadGarage();
  auto& manager = adkit::MediationManager::FromDefaultSettings();
  showPopup_->ShowPopUp();
  watch_->ShowAd();
  ASSERT_TRUE(manager.Close());
  // The frame gives the kit its chance to report the closed advertisement; without it the zero
  // balance below would prove nothing about closing early.
  Frames(1);

  // With no rewarded advertisement ready, the request cannot lead to a reward, yet the offer still
  // closes as it does after a normal request.
  manager.SetReady(adkit::AdType::Rewarded, false);
  showPopup_->ShowPopUp();
  watch_->ShowAd();
  Frames(1);

  EXPECT_EQ(Dollars(), 0);
  EXPECT_FALSE(Shown(finished_));
  EXPECT_FALSE(Shown(offer_));
  showPopup_->ShowPopUp();
  EXPECT_TRUE(Shown(offer_)) << "the offer opens again";
}

TEST_F(FreeRewardTest, TheShortfallWatchButtonRequestsTheOffersAmount) {
  // An amount other than the default 1000 shows that the shortfall button uses what this offer
  // sent.
  LoadGarage(250);
  shortfallWatch_->ShowAd();
  WatchToTheEnd();
  EXPECT_EQ(requests_, (std::vector<int>{250}));
  EXPECT_EQ(Dollars(), 250);
  // Every completed rewarded advertisement of the garage opens the finished pop-up.
  EXPECT_TRUE(Shown(finished_));
  EXPECT_EQ(amount_->text, "250");
}

TEST_F(FreeRewardTest, ClosingTheOfferRaisesOnlyItsCancelChannel) {
  LoadGarage();
  // Subscribing after LoadGarage leaves out what is raised while the scene starts, when the offer
  // hands out its amount.
  int cancels = 0, others = 0;
  // Two methods share one counter because channels with and without an int payload need different
  // signatures.
  struct Counter {
    int* count;
    void Count() { ++*count; }
    void CountInt(int) { ++*count; }
  } cancel{&cancels}, other{&others};
  MenuUIEvents::OnCancelFreeRewardButtonClicked.Subscribe(&cancel, &Counter::Count);
  MenuUIEvents::OnFreeRewardFinished.Subscribe(&other, &Counter::Count);
  MenuUIEvents::OnAdCostSend.Subscribe(&other, &Counter::CountInt);
  AdsEvents::OnShowRewardedButtonClicked.Subscribe(&other, &Counter::CountInt);

  showPopup_->ShowPopUp();
  cancel_->HidePopUp();

  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(others, 0);
  EXPECT_FALSE(Shown(offer_));
  // The counters live on this function's stack, so they must leave the channels before it returns.
  // The checks above use EXPECT, which does not return early, so these lines are reached even when
  // a check fails.
  MenuUIEvents::OnCancelFreeRewardButtonClicked.Unsubscribe(&cancel, &Counter::Count);
  MenuUIEvents::OnFreeRewardFinished.Unsubscribe(&other, &Counter::Count);
  MenuUIEvents::OnAdCostSend.Unsubscribe(&other, &Counter::CountInt);
  AdsEvents::OnShowRewardedButtonClicked.Unsubscribe(&other, &Counter::CountInt);
}

// The offer hands out its amount once at start and does not repeat it for a pop-up that begins
// listening later, so the label keeps its empty text.
TEST_F(FreeRewardTest, AFinishedPopupPlacedAfterTheOfferMissesTheAmount) {
  // Why the garage places the finished pop-up first: both act before their first frame,
  // in scene order.
  LoadGarage(1000, false);
  EXPECT_EQ(amount_->text, "");
  EXPECT_EQ(watch_->AdCost(), 1000) << "the buttons listen from creation, in any order";
}

}  // namespace
}  // namespace test
