// The scene's scheme reaches the kit's input through "ControlType": stored when the
// component is created, read by the kit before its first frame, so the kit shows this
// scene's controls whatever an earlier scene saved.
#include "src/game/CustomInputSystem.h"

#include <gtest/gtest.h>

#include "core/SpineFixture.h"
#include "engine/Preferences.h"
#include "kits/vehicle/HoldButton.h"
#include "kits/vehicle/SteeringWheel.h"

namespace {

using Korvane::Game::CustomInputSystem;
using Korvane::Game::CustomMobileInputType;

class CustomInputSystemTest : public test::SpineFixture {
 protected:
  void LoadScheme(CustomMobileInputType type) {
    Load("Controls", [this, type](engine::Scene& scene) {
      // The controls come after the input in the scene, as nothing orders them.
      auto& root = scene.CreateRoot("Controls");
      vehicle::OnScreenControls controls;
      controls.steeringWheel = &root.AddChild("Wheel").AddComponent<vehicle::SteeringWheel>();
      controls.leftArrow = &root.AddChild("Left").AddComponent<vehicle::HoldButton>();
      wheel = &controls.steeringWheel->Object();
      arrow = &controls.leftArrow->Object();
      root.AddComponent<CustomInputSystem>(type, controls);
      storedWhenCreated = engine::Preferences::GetInt("ControlType", -1);
    });
  }
  engine::SceneObject* wheel = nullptr;
  engine::SceneObject* arrow = nullptr;
  int storedWhenCreated = -1;
};

TEST_F(CustomInputSystemTest, StoresItsSchemeWhenCreatedAndTheKitShowsThatScheme) {
  struct Case {
    CustomMobileInputType type;
    int number;
    bool wheelShown, arrowShown;
  };
  const Case cases[] = {{CustomMobileInputType::MobileSteer, 0, true, false},
                        {CustomMobileInputType::MobileArrows, 1, false, true},
                        {CustomMobileInputType::Keyboard, 3, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    engine::Preferences::ResetForTests();
    engine::Preferences::SetInt("ControlType", c.number == 1 ? 0 : 1);  // an earlier scene's
    LoadScheme(c.type);
    EXPECT_EQ(engine::Preferences::GetInt("ControlType"), c.number);
    Frames(1);
    EXPECT_EQ(wheel->ActiveSelf(), c.wheelShown);
    EXPECT_EQ(arrow->ActiveSelf(), c.arrowShown);
  }
}

}  // namespace
