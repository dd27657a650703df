// Panels show and hide their own object; the eight pop-up buttons each raise only their
// own channel.
#include "src/core/PopUp.h"

#include <gtest/gtest.h>

#include <functional>

#include "SpineFixture.h"
#include "src/core/GameUIEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/game/GamePopUpButtons.h"
#include "src/menu/ConfrimPurchaseCancelButton.h"
#include "src/menu/FreeRewardCancelButton.h"
#include "src/menu/FreeRewardShowPopupButton.h"
#include "src/menu/NotEnoughMoneyCancelButton.h"

namespace {

using namespace Korvane::Game;
using namespace Korvane::Menu;

// The inherited TearDown fails on any assertion left uncollected, so the repeated hide and show
// calls below must also pass without raising one.
class PopUpTest : public test::SpineFixture {};

TEST_F(PopUpTest, ShowingAndHidingActOnThePanelsOwnObjectOnly) {
  // Canvas, Panel and Content are nested, which gives the panel one object above it and one below
  // it to compare with.
  auto& scene = Load("Panels", [](engine::Scene& scene) {
    auto& parent = scene.CreateRoot("Canvas");
    parent.AddChild("Panel").AddComponent<Korvane::PopUp>();
    // AddComponent hands back the component and not the object, so the panel is looked up again to
    // give it a child.
    parent.Child("Panel")->AddChild("Content");
  });
  Frames(1);
  auto* panel = scene.Find("Panel")->GetComponent<Korvane::PopUp>();
  panel->DisablePopUp();
  panel->DisablePopUp();  // already hidden
  // The scene lookup must still find an object that is switched off.
  EXPECT_FALSE(scene.Find("Panel")->ActiveSelf());
  EXPECT_TRUE(scene.Find("Canvas")->ActiveSelf());
  // Hiding the panel leaves the child's own flag on. The child drops out of view only because an
  // object above it is off, so showing the panel brings it back untouched.
  EXPECT_TRUE(scene.Find("Content")->ActiveSelf());
  EXPECT_FALSE(scene.Find("Content")->ActiveInHierarchy());
  panel->EnablePopUp();
  panel->EnablePopUp();
  EXPECT_TRUE(scene.Find("Content")->ActiveInHierarchy());
}

TEST_F(PopUpTest, EachButtonRaisesItsOwnChannel) {
  struct Case {
    Korvane::Channel<>& channel;
    std::function<void()> click;
  };
  // The buttons are plain locals without a scene object: a click needs nothing but the call
  // itself.
  PauseButton pause;
  RestartButton restart;
  LeaveCancelButton leaveCancel;
  RestartCancelButton restartCancel;
  ConfrimPurchaseCancelButton purchaseCancel;
  NotEnoughMoneyCancelButton moneyCancel;
  FreeRewardCancelButton rewardCancel;
  FreeRewardShowPopupButton rewardShow;
  // Calls go through the interfaces, as a caller that knows only those would make them. The cases
  // below pick by position, so the order counts: shows[0] is the pause button, which raises the
  // leave channel, and hides[3] is moneyCancel.
  Korvane::IShowPopUpButton* shows[] = {&pause, &restart};
  Korvane::IHidePopUpButton* hides[] = {&leaveCancel, &restartCancel, &purchaseCancel, &moneyCancel,
                                        &rewardCancel};
  const std::vector<Case> cases{
      {GameUIEvents::OnLeaveButtonClicked, [&] { shows[0]->ShowPopUp(); }},
      {GameUIEvents::OnRestartButtonClicked, [&] { shows[1]->ShowPopUp(); }},
      {GameUIEvents::OnCancelLeaveButtonClicked, [&] { hides[0]->HidePopUp(); }},
      {GameUIEvents::OnCancelRestartButtonClicked, [&] { hides[1]->HidePopUp(); }},
      {MenuUIEvents::OnCancelPurchaseButtonClicked, [&] { hides[2]->HidePopUp(); }},
      {MenuUIEvents::OnCancelMoneyDeficientButtonClicked, [&] { hides[3]->HidePopUp(); }},
      {MenuUIEvents::OnCancelFreeRewardButtonClicked, [&] { hides[4]->HidePopUp(); }},
      {MenuUIEvents::OnFreeRewardButtonClicked, [&] { rewardShow.ShowPopUp(); }},
  };
  struct Counter {
    int count = 0;
    void Hear() { ++count; }
  };
  // Full size from the start, because the channels keep pointers to the elements.
  std::vector<Counter> counters(cases.size());
  for (size_t i = 0; i < cases.size(); ++i)
    cases[i].channel.Subscribe(&counters[i], &Counter::Hear);
  // After click i only counter i may stand at 1, so both a wrong channel and a double raise are
  // caught.
  for (size_t i = 0; i < cases.size(); ++i) {
    cases[i].click();
    for (size_t j = 0; j < cases.size(); ++j)
      EXPECT_EQ(counters[j].count, j == i ? 1 : 0)
          << "button " << i << " reached " << cases[j].channel.Name();
    // Each round expects zeros everywhere else, so the last click has to be forgotten first.
    for (auto& counter : counters) counter.count = 0;
  }
}

}  // namespace
