// The leave and restart pop-ups open and close only through their channels, each on its
// own, and let go of the channels when their scene goes.
#include <gtest/gtest.h>

#include "core/SpineFixture.h"
#include "src/core/GameUIEvents.h"
#include "src/game/GamePopUpButtons.h"
#include "src/game/LeaveLevelPopup.h"
#include "src/game/RestartLevelPopup.h"

namespace {

using namespace Korvane::Game;

class LevelPopUpsTest : public test::SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    Load("Level", [this](engine::Scene& scene) {
      auto& canvas = scene.CreateRoot("Canvas");
      leave = &canvas.AddChild("LeaveLevelPopup");
      leave->AddComponent<LeaveLevelPopup>();
      restart = &canvas.AddChild("RestartLevelPopup");
      restart->AddComponent<RestartLevelPopup>();
      // A listener created with the scene, as the restart pop-up is.
      restartShownWhenCreated = restart->ActiveSelf();
    });
    restartHiddenBeforeFirstFrame = !restart->ActiveSelf();
    leaveShownBeforeFirstFrame = leave->ActiveSelf();
    Frames(1);
  }

  engine::SceneObject* leave = nullptr;
  engine::SceneObject* restart = nullptr;
  bool restartShownWhenCreated = false;
  bool restartHiddenBeforeFirstFrame = false;
  bool leaveShownBeforeFirstFrame = false;
  PauseButton pause;
  RestartButton restartButton;
  LeaveCancelButton leaveCancel;
  RestartCancelButton restartCancel;
};

TEST_F(LevelPopUpsTest, EachHidesItselfAtItsOwnTime) {
  EXPECT_TRUE(restartShownWhenCreated);        // authored active so that it subscribes
  EXPECT_TRUE(restartHiddenBeforeFirstFrame);  // hidden as soon as created
  EXPECT_TRUE(leaveShownBeforeFirstFrame);     // waits for its first frame
  EXPECT_FALSE(leave->ActiveSelf());
  EXPECT_FALSE(restart->ActiveSelf());
  Frames(30);
  EXPECT_FALSE(restart->ActiveSelf());  // nothing but its channel shows it
}

TEST_F(LevelPopUpsTest, PauseShowsTheLeavePopUpAndItsCancelHidesIt) {
  pause.ShowPopUp();
  EXPECT_TRUE(leave->ActiveSelf());
  EXPECT_FALSE(restart->ActiveSelf());
  pause.ShowPopUp();  // already shown
  EXPECT_TRUE(leave->ActiveSelf());
  leaveCancel.HidePopUp();
  EXPECT_FALSE(leave->ActiveSelf());
  leaveCancel.HidePopUp();  // already hidden
  EXPECT_FALSE(leave->ActiveSelf());
  pause.ShowPopUp();
  EXPECT_TRUE(leave->ActiveSelf());
}

TEST_F(LevelPopUpsTest, BothCanBeShownAndEachCancelClosesOnlyItsOwn) {
  pause.ShowPopUp();
  restartButton.ShowPopUp();
  EXPECT_TRUE(leave->ActiveSelf());
  EXPECT_TRUE(restart->ActiveSelf());
  restartCancel.HidePopUp();
  EXPECT_TRUE(leave->ActiveSelf());
  EXPECT_FALSE(restart->ActiveSelf());
  restartButton.ShowPopUp();
  leaveCancel.HidePopUp();
  EXPECT_FALSE(leave->ActiveSelf());
  EXPECT_TRUE(restart->ActiveSelf());
}

TEST_F(LevelPopUpsTest, AfterTheSceneGoesTheChannelsReachNoPopUp) {
  engine::SceneManager::Register("Empty", [](engine::Scene&) {});
  engine::SceneManager::LoadNow("Empty");
  for (auto* channel :
       {&GameUIEvents::OnLeaveButtonClicked, &GameUIEvents::OnCancelLeaveButtonClicked,
        &GameUIEvents::OnRestartButtonClicked, &GameUIEvents::OnCancelRestartButtonClicked})
    EXPECT_EQ(channel->Count(), 0);
  pause.ShowPopUp();  // the channel guard of the fixture fails on a call into a freed pop-up
  restartButton.ShowPopUp();
}

}  // namespace
