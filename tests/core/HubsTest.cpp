// The eight hubs: every channel under its name, every Send raising its own channel, and
// the two Sends that also move the garage camera.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "src/core/AdsEvents.h"
#include "src/core/AnalyticsEvents.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/GameInitializerUIEvents.h"
#include "src/core/GameUIEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/core/SceneEvents.h"
#include "src/core/TuningWindowsEvents.h"

namespace {

using namespace Korvane::Menu;
using Korvane::Analytics::AnalyticsEvents;
using Korvane::Analytics::MultipleEventButtons;
using Korvane::Analytics::SingleEventButtons;
using Korvane::Game::GameUIEvents;

// Records which channel a Send reached and with what.
struct Ear {
  // Entries stay in order of arrival and pile up over a whole test, so one comparison at the end
  // checks values, order and stray extras together.
  std::vector<std::string> heard;
  // Read at the moment an event arrives, so a test sets it before the Send. It names what the test
  // is busy with, not the channel that called: with "cost" set, a payload of 150 is kept as
  // "cost:150".
  std::string current;
  void Heard() { heard.push_back(current); }
  void HeardInt(int value) { heard.push_back(current + ":" + std::to_string(value)); }
  void HeardText(const std::string& text) { heard.push_back(current + ":" + text); }
  // Writes a fixed prefix instead of the label, so a camera move stays recognisable when the same
  // ear also listens to another channel.
  void HeardCamera(CamerasEnum station) {
    heard.push_back("camera:" + std::to_string(static_cast<int>(station)));
  }
  void HeardCar(const CarData& car) { heard.push_back(current + ":" + car.Name()); }
  // The enum is kept as its number, so the expected strings depend on the order of the
  // enumerators: FirstLevel has to come out as 5.
  void HeardSingle(SingleEventButtons button) {
    heard.push_back(current + ":" + std::to_string(static_cast<int>(button)));
  }
  void HeardMultiple(int level, MultipleEventButtons button) {
    heard.push_back(current + ":" + std::to_string(level) + "," +
                    std::to_string(static_cast<int>(button)));
  }
};

// The channels are static and outlive each test, so they are emptied on both sides of it. TearDown
// runs before the fixture's members are destroyed, which means no channel still points at the ear
// when it goes away.
class HubsTest : public ::testing::Test {
 protected:
  void SetUp() override { Korvane::ResetAllChannelsForTests(); }
  void TearDown() override { Korvane::ResetAllChannelsForTests(); }
  Ear ear;
};

TEST_F(HubsTest, EveryChannelIsListedUnderItsHubAndName) {
  // These strings are spelled out by hand, odd spellings included, so renaming a channel fails
  // here until the list follows.
  const std::set<std::string> expected{
      "SceneEvents.OnLoadLevels",
      "SceneEvents.OnLoadGarage",
      "SceneEvents.OnLoadCity",
      "SceneEvents.OnAllowSceneActivation",
      "MenuUIEvents.OnCancelMoneyDeficientButtonClicked",
      "MenuUIEvents.OnAdCostSend",
      "MenuUIEvents.OnCancelFreeRewardButtonClicked",
      "MenuUIEvents.OnFreeRewardFinished",
      "MenuUIEvents.OnFreeRewardButtonClicked",
      "MenuUIEvents.OnPurchaseConfirmation",
      "MenuUIEvents.OnConfirmButtonClicked",
      "MenuUIEvents.OnCancelPurchaseButtonClicked",
      "MenuUIEvents.OnTypeOfRaceButtonClicked",
      "MenuUIEvents.OnCancelTypeOfRaceButtonClicked",
      "MenuUIEvents.OnLevelsWindowButtonClicked",
      "MenuUIEvents.OnCancelLevelsWindowButtonClicked",
      "MenuUIEvents.OnGetLevelsInProgress",
      "MenuUIEvents.OnCameraMove",
      "MenuUIEvents.OnCameraLockedToMove",
      "MenuUIEvents.OnCameraUnlockedToMove",
      "MenuUIEvents.OnChoosingCar",
      "MenuUIEvents.OnEndChoosingCar",
      "MenuUIEvents.OnSwitchingCar",
      "CurrencyEvents.OnDollarsChanged",
      "CurrencyEvents.OnDollarsAdded",
      "CurrencyEvents.OnDollarsRemoved",
      "CurrencyEvents.OnDollarsDeficient",
      "CurrencyEvents.OnDollarsSuccesfull",
      "GameUIEvents.OnLeaveButtonClicked",
      "GameUIEvents.OnCancelLeaveButtonClicked",
      "GameUIEvents.OnRestartButtonClicked",
      "GameUIEvents.OnCancelRestartButtonClicked",
      "TuningWindowsEvents.OnColorWindowActivated",
      "TuningWindowsEvents.OnNeonWindowActivated",
      "TuningWindowsEvents.OnRimsWindowActivated",
      "TuningWindowsEvents.OnGlassWindowActivated",
      "TuningWindowsEvents.OnCollapseWindowActivated",
      "AnalyticsEvents.OnSingleEventButtonClicked",
      "AnalyticsEvents.OnMultipleEventButtonClicked",
      "AdsEvents.OnShowRewardedButtonClicked",
      "GameInitializerUIEvents.OnNoConnection",
      "GameInitializerUIEvents.OnHasConnection",
  };
  std::set<std::string> listed;
  // Collecting into a set makes the order in which the channels registered irrelevant.
  for (const auto* channel : Korvane::ChannelBase::All()) listed.insert(channel->Name());
  // The check runs one way: each expected name must be listed, while further channels in the same
  // binary do no harm. Streaming the name tells which one is absent.
  for (const auto& name : expected) EXPECT_TRUE(listed.contains(name)) << name;
}

// Holds the channel by reference, since subscribing has to reach the hub's own static channel and
// not a copy. The Send is wrapped in a std::function so that functions of different hubs fit one
// table.
struct PlainCase {
  Korvane::Channel<>& channel;
  std::function<void()> send;
};

// Gives each channel in the table its own ear, fires the Sends one at a time and looks at all ears
// after each, so a Send wired to the wrong channel shows up twice: one ear silent, another one
// reached.
TEST_F(HubsTest, EverySendWithoutPayloadRaisesItsOwnChannel) {
  // Only channels without arguments fit this type. The camera channel carries a station and has no
  // ear here, so the moves that the two race-type Sends also cause go unnoticed in this test.
  const std::vector<PlainCase> cases{
      {SceneEvents::OnLoadLevels, SceneEvents::SendLoadLevels},
      {SceneEvents::OnLoadGarage, SceneEvents::SendLoadGarage},
      {SceneEvents::OnLoadCity, SceneEvents::SendLoadCity},
      {SceneEvents::OnAllowSceneActivation, SceneEvents::SendAllowSceneActivation},
      {MenuUIEvents::OnCancelMoneyDeficientButtonClicked,
       MenuUIEvents::SendCancelMoneyDeficientButtonClicked},
      {MenuUIEvents::OnCancelFreeRewardButtonClicked,
       MenuUIEvents::SendCancelFreeRewardButtonClicked},
      {MenuUIEvents::OnFreeRewardFinished, MenuUIEvents::SendFreeRewardFinished},
      {MenuUIEvents::OnFreeRewardButtonClicked, MenuUIEvents::SendOnFreeRewardButtonClicked},
      {MenuUIEvents::OnConfirmButtonClicked, MenuUIEvents::SendConfirmButtonClicked},
      {MenuUIEvents::OnCancelPurchaseButtonClicked, MenuUIEvents::SendCancelPurchaseButtonClicked},
      {MenuUIEvents::OnTypeOfRaceButtonClicked, MenuUIEvents::SendTypeOfRaceButtonClicked},
      {MenuUIEvents::OnCancelTypeOfRaceButtonClicked,
       MenuUIEvents::SendCancelTypeOfRaceButtonClicked},
      {MenuUIEvents::OnLevelsWindowButtonClicked, MenuUIEvents::SendLevelsWindowButtonClicked},
      {MenuUIEvents::OnCancelLevelsWindowButtonClicked,
       MenuUIEvents::SendCancelLevelsWindowButtonClicked},
      {MenuUIEvents::OnCameraLockedToMove, MenuUIEvents::SendCameraLockedToMove},
      {MenuUIEvents::OnCameraUnlockedToMove, MenuUIEvents::SendCameraUnlockedToMove},
      {MenuUIEvents::OnChoosingCar, MenuUIEvents::SendOnChoosingCar},
      {MenuUIEvents::OnEndChoosingCar, MenuUIEvents::SendOnEndChoosingCar},
      {CurrencyEvents::OnDollarsDeficient, CurrencyEvents::SendDollarsDeficient},
      {CurrencyEvents::OnDollarsSuccesfull, CurrencyEvents::SendDollarsSuccesfull},
      {GameUIEvents::OnLeaveButtonClicked, GameUIEvents::SendLeaveButtonClicked},
      {GameUIEvents::OnCancelLeaveButtonClicked, GameUIEvents::SendCancelLeaveButtonClicked},
      {GameUIEvents::OnRestartButtonClicked, GameUIEvents::SendRestartButtonClicked},
      {GameUIEvents::OnCancelRestartButtonClicked, GameUIEvents::SendCancelRestartButtonClicked},
      {TuningWindowsEvents::OnColorWindowActivated,
       TuningWindowsEvents::SendOnColorWindowActivated},
      {TuningWindowsEvents::OnNeonWindowActivated, TuningWindowsEvents::SendOnNeonWindowActivated},
      {TuningWindowsEvents::OnRimsWindowActivated, TuningWindowsEvents::SendOnRimsWindowActivated},
      {TuningWindowsEvents::OnGlassWindowActivated,
       TuningWindowsEvents::SendOnGlassWindowActivated},
      {TuningWindowsEvents::OnCollapseWindowActivated,
       TuningWindowsEvents::SendOnCollapseWindowActivated},
      {GameInitializerUIEvents::OnNoConnection, GameInitializerUIEvents::SendNoConnection},
      {GameInitializerUIEvents::OnHasConnection, GameInitializerUIEvents::SendHasConnection},
  };
  // Sized once, before anyone subscribes: the channels are given the addresses of the elements,
  // and a vector that grew later would move them away.
  std::vector<Ear> ears(cases.size());
  // Every ear is connected before the first Send. Subscribing inside the sending loop would hide a
  // Send that reaches a channel further down the table.
  for (size_t i = 0; i < cases.size(); ++i) {
    ears[i].current = cases[i].channel.Name();
    cases[i].channel.Subscribe(&ears[i], &Ear::Heard);
  }
  // In round 0 SendLoadLevels must leave one entry in ears[0] and none in the others; in round 1
  // the single entry must sit in ears[1].
  for (size_t i = 0; i < cases.size(); ++i) {
    cases[i].send();
    // Compares the number of entries, not just whether there are some, so a Send that raises its
    // channel twice fails as well.
    for (size_t j = 0; j < cases.size(); ++j)
      EXPECT_EQ(ears[j].heard.size(), j == i ? 1u : 0u)
          << "sending " << cases[i].channel.Name() << " reached " << ears[j].current;
    // Without this, ears[0] would still hold its entry from round 0 when round 1 expects it to be
    // empty.
    for (auto& each : ears) each.heard.clear();
  }
}

// One ear follows all the Sends in turn under changing labels, and the list it has gathered is
// compared once at the end.
TEST_F(HubsTest, SendsWithPayloadCarryItToTheirChannel) {
  ear.current = "cost";
  MenuUIEvents::OnAdCostSend.Subscribe(&ear, &Ear::HeardInt);
  MenuUIEvents::SendAdCost(150);
  // Takes the same object and method pair that was subscribed.
  MenuUIEvents::OnAdCostSend.Unsubscribe(&ear, &Ear::HeardInt);

  ear.current = "confirm";
  MenuUIEvents::OnPurchaseConfirmation.Subscribe(&ear, &Ear::HeardInt);
  MenuUIEvents::SendPurchaseConfiramtion(2500);
  MenuUIEvents::OnPurchaseConfirmation.Unsubscribe(&ear, &Ear::HeardInt);

  ear.current = "progress";
  MenuUIEvents::OnGetLevelsInProgress.Subscribe(&ear, &Ear::HeardText);
  // This payload is text, not a number, hence the quotes around 15 and the separate handler.
  MenuUIEvents::SendCareerProgress("15");

  ear.current = "car";
  // Only the name is recorded, so the null pointer and the 7000 have no part in the expected
  // "car:Car02".
  CarData car("Car02", nullptr, 7000);
  MenuUIEvents::OnSwitchingCar.Subscribe(&ear, &Ear::HeardCar);
  MenuUIEvents::SendOnSwitchingCar(car);

  // Four channels from two hubs share the int payload, so one loop serves them. The pairs hold
  // pointers, which lets the loop subscribe to the real channels although the table itself is
  // const.
  const std::vector<std::pair<Korvane::Channel<int>*, std::function<void(int)>>> wallet{
      {&CurrencyEvents::OnDollarsChanged, CurrencyEvents::SendDollarsChanged},
      {&CurrencyEvents::OnDollarsAdded, CurrencyEvents::SendDollarsAdded},
      {&CurrencyEvents::OnDollarsRemoved, CurrencyEvents::SendDollarsRemoved},
      {&AdsEvents::OnShowRewardedButtonClicked, AdsEvents::SendShowRewardedButtonClicked},
  };
  for (const auto& [channel, send] : wallet) {
    // The channel's own name becomes the label, so the four results differ even though each round
    // sends the same 40.
    ear.current = channel->Name();
    channel->Subscribe(&ear, &Ear::HeardInt);
    send(40);
    // Leaves the next round's channel as the only int channel connected to the ear. An entry under
    // its name can then come from no other channel in this table.
    channel->Unsubscribe(&ear, &Ear::HeardInt);
  }

  ear.current = "single";
  AnalyticsEvents::OnSingleEventButtonClicked.Subscribe(&ear, &Ear::HeardSingle);
  AnalyticsEvents::SendSingleEventButtonClicked(SingleEventButtons::FirstLevel);
  ear.current = "multiple";
  AnalyticsEvents::OnMultipleEventButtonClicked.Subscribe(&ear, &Ear::HeardMultiple);
  // The level comes first and the button second: 7 and ContinueRace, whose number is 3, become
  // "multiple:7,3".
  AnalyticsEvents::SendMultipleEventButtonClicked(7, MultipleEventButtons::ContinueRace);

  // The label still says "multiple" here, which does not matter because the camera handler ignores
  // it.
  MenuUIEvents::OnCameraMove.Subscribe(&ear, &Ear::HeardCamera);
  MenuUIEvents::SendCameraMove(CamerasEnum::Ad);

  // Comparing the whole list also fails on an event heard twice or out of order, not only on a
  // wrong value.
  EXPECT_EQ(ear.heard, (std::vector<std::string>{
                           "cost:150",
                           "confirm:2500",
                           "progress:15",
                           "car:Car02",
                           "CurrencyEvents.OnDollarsChanged:40",
                           "CurrencyEvents.OnDollarsAdded:40",
                           "CurrencyEvents.OnDollarsRemoved:40",
                           "AdsEvents.OnShowRewardedButtonClicked:40",
                           "single:5",
                           "multiple:7,3",
                           "camera:18",
                       }));
}

TEST_F(HubsTest, TheRaceWindowSendsMoveTheCameraEvenWithoutListeners) {
  // The camera channel is the only one with a listener here, so both moves must come from the
  // Sends themselves. Opening goes to station 1 and cancelling back to station 0.
  MenuUIEvents::OnCameraMove.Subscribe(&ear, &Ear::HeardCamera);
  MenuUIEvents::SendTypeOfRaceButtonClicked();
  MenuUIEvents::SendCancelTypeOfRaceButtonClicked();
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"camera:1", "camera:0"}));
}

// One ear listens on both channels, so its list shows the order between them. That order is set
// inside the Send; which channel was subscribed to first has no influence on it.
TEST_F(HubsTest, TheCameraMovesAfterTheRaceWindowsOwnListeners) {
  ear.current = "race";
  MenuUIEvents::OnTypeOfRaceButtonClicked.Subscribe(&ear, &Ear::Heard);
  MenuUIEvents::OnCameraMove.Subscribe(&ear, &Ear::HeardCamera);
  MenuUIEvents::SendTypeOfRaceButtonClicked();
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"race", "camera:1"}));
}

}  // namespace
