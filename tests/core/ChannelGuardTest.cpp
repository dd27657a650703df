// The guard: a channel that still holds a handler of a destroyed component fails an
// assertion naming the channel and the component type, and drops the stale handler.
#include "src/core/ChannelGuard.h"

#include <gtest/gtest.h>

#include "SpineFixture.h"
#include "engine/Destroy.h"
#include "src/core/MenuUIEvents.h"
#include "src/core/PopUpButtons.h"
#include "src/core/SceneEvents.h"

namespace {

using Korvane::Menu::MenuUIEvents;

// Subscribes when created and, unlike every game component, never unsubscribes.
class ForgetfulListener : public engine::Component {
 public:
  void OnCreated() override {
    MenuUIEvents::OnChoosingCar.Subscribe(this, &ForgetfulListener::Hear);
  }
  void Hear() {}
};

// The well-behaved counterpart: it unsubscribes with the same owner and operation that it
// subscribed with, so nothing of it is left for the guard to find.
class TidyListener : public engine::Component {
 public:
  void OnCreated() override { SceneEvents::OnLoadGarage.Subscribe(this, &TidyListener::Hear); }
  void OnDestroyed() override { SceneEvents::OnLoadGarage.Unsubscribe(this, &TidyListener::Hear); }
  void Hear() { ++heard; }
  int heard = 0;
};

// The interface comes first, so its address differs from the component's.
class InterfaceFirst : public Korvane::IHidePopUpButton, public engine::Component {
 public:
  // Here this points to the start of the whole object, while its Component part lies further in.
  // Comparing the two addresses as they stand would find no match.
  void OnCreated() override { SceneEvents::OnLoadCity.Subscribe(this, &InterfaceFirst::HidePopUp); }
  void HidePopUp() override {}
};

// Adds nothing to the base fixture; the name groups the tests.
class ChannelGuardTest : public test::SpineFixture {};

TEST_F(ChannelGuardTest, ATornDownSceneThatLeftAHandlerFails) {
  Load("Leaky", [](engine::Scene& scene) {
    // The listener sits on a child object, so the guard has to reach components below the roots
    // too.
    scene.CreateRoot("Canvas").AddChild("Forgetful").AddComponent<ForgetfulListener>();
  });
  Frames(1);
  // Unloading destroys the component while the channel still holds its handler, which is the state
  // the guard must report.
  engine::SceneManager::Unload();

  const auto failures = TakeAsserts();
  // Exactly one failure for one stale handler; the count is asserted before the entry is read.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("MenuUIEvents.OnChoosingCar"), std::string::npos) << failures[0];
  EXPECT_NE(failures[0].find("ForgetfulListener"), std::string::npos) << failures[0];
  // Reporting is not enough: a handler left in the list would be called on a destroyed component
  // by the next send.
  EXPECT_EQ(MenuUIEvents::OnChoosingCar.Count(), 0) << "the stale handler is dropped";
}

TEST_F(ChannelGuardTest, ADeferredDestroyThatLeftAHandlerFails) {
  auto& scene = Load("Leaky", [](engine::Scene& scene) {
    scene.CreateRoot("Forgetful").AddComponent<ForgetfulListener>();
    scene.CreateRoot("Tidy").AddComponent<TidyListener>();
  });
  Frames(1);
  // Destroy only marks the object. It goes in the sweep of the next frame, so the list of failures
  // is still empty on the next line.
  engine::Destroy(*scene.Find("Forgetful"));
  EXPECT_TRUE(TakeAsserts().empty()) << "nothing is reported before the sweep";
  Frames(1);
  const auto failures = TakeAsserts();
  ASSERT_EQ(failures.size(), 1u);
  // The message names the object as well as the component type, which tells apart several objects
  // with the same component.
  EXPECT_NE(failures[0].find("ForgetfulListener on 'Forgetful'"), std::string::npos) << failures[0];
  // Tidy is still alive in the loaded scene, so its subscription is valid and must survive the
  // clean-up.
  EXPECT_EQ(SceneEvents::OnLoadGarage.Count(), 1) << "other components keep their handlers";
}

TEST_F(ChannelGuardTest, ComponentsThatUnsubscribeWhenDestroyedPass) {
  Load("Tidy", [](engine::Scene& scene) { scene.CreateRoot("Tidy").AddComponent<TidyListener>(); });
  Frames(1);
  // Sending while the listener is alive is ordinary use and must not be reported either.
  SceneEvents::SendLoadGarage();
  engine::SceneManager::Unload();
  EXPECT_TRUE(TakeAsserts().empty());
  // The component removed its own handler here. With the empty failure list, this shows that the
  // guard had nothing to drop.
  EXPECT_EQ(SceneEvents::OnLoadGarage.Count(), 0);
}

TEST_F(ChannelGuardTest, AHandlerOfAComponentIsKnownByTheComponentWhateverItsBaseOrder) {
  Load("Leaky",
       [](engine::Scene& scene) { scene.CreateRoot("Button").AddComponent<InterfaceFirst>(); });
  Frames(1);
  engine::SceneManager::Unload();
  const auto failures = TakeAsserts();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("SceneEvents.OnLoadCity"), std::string::npos) << failures[0];
  EXPECT_NE(failures[0].find("InterfaceFirst"), std::string::npos) << failures[0];
}

}  // namespace
