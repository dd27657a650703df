// The race-type window closes itself through the channel it listens to, and raises that
// channel again when it is disabled: the second Send runs inside the first, so the other
// listeners and the camera hear the cancel twice. Small stand-ins for the garage's
// components reproduce the wiring.
#include <gtest/gtest.h>

#include "SpineFixture.h"
#include "src/core/MenuUIEvents.h"
#include "src/core/PopUp.h"

namespace {

using namespace Korvane::Menu;

struct Counts {
  int levelsShown = 0;
  int mainScreenShown = 0;
  std::vector<CamerasEnum> camera;
};
Counts counts;

// Subscribes when created, like the race-type window, and tells the main screen to come
// back whenever it is disabled after having been shown.
class RaceWindow : public Korvane::PopUp {
 public:
  void OnCreated() override {
    MenuUIEvents::OnTypeOfRaceButtonClicked.Subscribe(this, &RaceWindow::EnablePopUp);
    MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Subscribe(this, &RaceWindow::DisablePopUp);
    DisablePopUp();
  }
  void OnEnabled() override { shown_ = true; }
  void OnDisabled() override {
    if (!std::exchange(shown_, false)) return;
    MenuUIEvents::SendCancelTypeOfRaceButtonClicked();
  }
  void OnDestroyed() override {
    MenuUIEvents::OnTypeOfRaceButtonClicked.Unsubscribe(this, &RaceWindow::EnablePopUp);
    MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Unsubscribe(this, &RaceWindow::DisablePopUp);
  }
  void ShowLevelsWindow() {
    MenuUIEvents::SendLevelsWindowButtonClicked();
    MenuUIEvents::SendCancelTypeOfRaceButtonClicked();
  }

 private:
  bool shown_ = false;
};

// The bottom bar: subscribes before its first frame.
class MainScreen : public engine::Component {
 public:
  void BeforeFirstFrame() override {
    MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Subscribe(this, &MainScreen::Show);
    MenuUIEvents::OnLevelsWindowButtonClicked.Subscribe(this, &MainScreen::Levels);
    MenuUIEvents::OnCameraMove.Subscribe(this, &MainScreen::Camera);
  }
  void OnDestroyed() override {
    MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Unsubscribe(this, &MainScreen::Show);
    MenuUIEvents::OnLevelsWindowButtonClicked.Unsubscribe(this, &MainScreen::Levels);
    MenuUIEvents::OnCameraMove.Unsubscribe(this, &MainScreen::Camera);
  }
  void Show() { ++counts.mainScreenShown; }
  void Levels() { ++counts.levelsShown; }
  void Camera(CamerasEnum station) { counts.camera.push_back(station); }
};

class ReentrantSendTest : public test::SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    counts = {};
  }
};

TEST_F(ReentrantSendTest, ShowLevelsWindowRaisesTheCancelTwice) {
  auto& scene = Load("Garage", [](engine::Scene& scene) {
    scene.CreateRoot("TypeOfRaceWindow").AddComponent<RaceWindow>();
    scene.CreateRoot("Downbar").AddComponent<MainScreen>();
  });
  Frames(1);
  auto* window = scene.Find("TypeOfRaceWindow")->GetComponent<RaceWindow>();

  MenuUIEvents::SendTypeOfRaceButtonClicked();
  ASSERT_TRUE(window->Object().ActiveSelf());
  counts.camera.clear();

  window->ShowLevelsWindow();
  EXPECT_EQ(counts.levelsShown, 1);
  EXPECT_FALSE(window->Object().ActiveSelf());
  EXPECT_EQ(counts.mainScreenShown, 2);
  EXPECT_EQ(counts.camera, (std::vector<CamerasEnum>{CamerasEnum::Main, CamerasEnum::Main}));
}

TEST_F(ReentrantSendTest, HidingAHiddenWindowRaisesNothingMore) {
  Load("Garage", [](engine::Scene& scene) {
    scene.CreateRoot("TypeOfRaceWindow").AddComponent<RaceWindow>();
    scene.CreateRoot("Downbar").AddComponent<MainScreen>();
  });
  Frames(1);
  MenuUIEvents::SendCancelTypeOfRaceButtonClicked();
  EXPECT_EQ(counts.mainScreenShown, 1);
  EXPECT_EQ(counts.camera, std::vector<CamerasEnum>{CamerasEnum::Main});
}

}  // namespace
