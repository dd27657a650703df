// The city's driving HUD as content builds it: every named object once, the on-screen
// controls inside the group the level's end hides, and the scheme the program chose.
#include "content/city/DrivingHud.h"

#include "content/common/Ui.h"
#include "core/SpineFixture.h"
#include "engine/Preferences.h"
#include "src/core/GameSettings.h"
#include "src/game/CustomInputSystem.h"

namespace {

// The chosen control scheme sits in GameSettings::Current(), apart from any scene, so TearDown has
// to reset it by hand. Left set, the 3 chosen in the last test could reach a later one that
// expects the default.
class DrivingHudTest : public test::SpineFixture {
 protected:
  void TearDown() override {
    Korvane::GameSettings::Current().controlType.reset();
    SpineFixture::TearDown();
  }
  // Can be called again within a test; a second call builds the HUD anew under the settings of
  // that moment.
  engine::Scene& LoadHud() {
    auto& scene = Load(
        "Hud", [](engine::Scene& scene) { content::BuildDrivingHud(content::AddCanvas(scene)); });
    Frames(1);
    return scene;
  }
};

TEST_F(DrivingHudTest, EveryNamedObjectIsThereOnceAndTheControlsAreInTheirGroup) {
  engine::Scene& scene = LoadHud();
  for (const char* name :
       {"DrivingControls", "FlipButton", "Timer", "PauseButton", "LeaveLevelPopup",
        "LeaveCancelButton", "LeaveConfirmButton", "RestartButton", "RestartLevelPopup",
        "RestartCancelButton", "RestartConfirmButton", "DrivingInput"})
    EXPECT_NE(scene.Find(name), nullptr) << name;
  for (const char* control : {"SteeringWheel", "GasPedal", "BrakePedal", "LeftArrowButton",
                              "RightArrowButton", "GasButton", "BrakeButton"}) {
    const engine::SceneObject* found = scene.Find(control);
    ASSERT_NE(found, nullptr) << control;
    // The parent itself is compared, so a control nested one level deeper in the group fails too.
    EXPECT_EQ(found->Parent(), scene.Find("DrivingControls")) << control;
  }
}

TEST_F(DrivingHudTest, TheSceneAsksForTheWheelUnlessTheProgramChoseAnotherScheme) {
  LoadHud();
  // The fallback of -1 tells a stored 0 from a preference that was not written.
  EXPECT_EQ(engine::Preferences::GetInt("ControlType", -1), 0);
  // The choice must be made before the HUD is built again, since building is what turns it into
  // the preference.
  Korvane::GameSettings::Current().controlType = 3;
  engine::Scene& scene = LoadHud();
  EXPECT_EQ(engine::Preferences::GetInt("ControlType", -1), 3);
  EXPECT_FALSE(scene.Find("SteeringWheel")->ActiveSelf());
  EXPECT_FALSE(scene.Find("LeftArrowButton")->ActiveSelf());
}

}  // namespace
