// The input component: which on-screen controls each scheme shows, and how the keys, a
// gamepad and the on-screen controls become the car's input.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DrivingFixture.h"

namespace test {
namespace {

using engine::Input;

class DriverControlsTest : public DrivingFixture {
 protected:
  void SaveScheme(int scheme) { engine::Preferences::SetInt("ControlType", scheme); }
  bool Shown(engine::Component* control) { return control->Object().ActiveInHierarchy(); }
};

TEST_F(DriverControlsTest, EachSchemeShowsItsOwnOnScreenControls) {
  struct Case {
    std::optional<int> saved;
    bool wheel, arrows, warned;
  };
  const Case cases[] = {
      {std::nullopt, true, false, false},  // nothing saved reads as 0
      {0, true, false, false},
      {1, false, true, false},
      {3, false, false, false},
      {2, false, false, true},  // no scheme has the number 2
      {-4, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved ? std::to_string(*c.saved) : "missing");
    engine::Preferences::ResetForTests();
    engine::Log::Clear();
    if (c.saved) SaveScheme(*c.saved);
    LoadDriving();
    Frames(1);
    for (engine::Component* wheelPart : std::vector<engine::Component*>{
             controls.steeringWheel, controls.gasPedal, controls.brakePedal})
      EXPECT_EQ(Shown(wheelPart), c.wheel) << wheelPart->Object().Name();
    for (engine::Component* arrowPart : std::vector<engine::Component*>{
             controls.leftArrow, controls.rightArrow, controls.gasButton, controls.brakeButton})
      EXPECT_EQ(Shown(arrowPart), c.arrows) << arrowPart->Object().Name();
    EXPECT_EQ(Shown(controls.handbrakeButton), c.wheel || c.arrows);
    EXPECT_EQ(Warned("no control scheme"), c.warned);
  }
}

TEST_F(DriverControlsTest, TheSchemeIsReadBeforeTheFirstFrameOnly) {
  SaveScheme(1);
  LoadDriving();
  Frames(1);
  SaveScheme(0);
  Frames(2);
  EXPECT_EQ(input->Scheme(), vehicle::ControlScheme::Arrows);
  EXPECT_TRUE(Shown(controls.leftArrow));
}

struct Expected {
  float throttle = 0, steer = 0, brake = 0;
  bool handbrake = false;
};

void ExpectInput(const vehicle::DriveInput& input, const Expected& expected) {
  EXPECT_FLOAT_EQ(input.throttle, expected.throttle);
  EXPECT_FLOAT_EQ(input.steer, expected.steer);
  EXPECT_FLOAT_EQ(input.brake, expected.brake);
  EXPECT_EQ(input.handbrake, expected.handbrake);
}

// Speeds in metres per second along the car's forward axis; 2 km/h is 0.56 m/s.
TEST_F(DriverControlsTest, KeysDriveBrakeAndReverseInEveryScheme) {
  struct Case {
    std::vector<std::string> keys;
    float speed;
    Expected expected;
  };
  const Case cases[] = {
      {{"up"}, 0, {.throttle = 1}},
      {{"w"}, 0, {.throttle = 1}},
      {{"down"}, 0, {.throttle = -1}},     // stopped: the brake reverses
      {{"s"}, 5, {.brake = 1}},            // rolling forward: it brakes
      {{"down"}, 0.4f, {.throttle = -1}},  // nearly stopped: it reverses
      {{"down"}, -3, {.throttle = -1}},    // already reversing: it goes on
      {{"up"}, -3, {.brake = 1}},          // rolling back: gas brakes first
      {{"up", "down"}, 0, {.brake = 1}},   // both: the brake wins
      {{"space"}, 0, {.handbrake = true}},
      {{"left", "right"}, 0, {}},
  };
  for (const int scheme : {0, 1, 3}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("scheme " + std::to_string(scheme) + ", " + c.keys.front() + ", speed " +
                   std::to_string(c.speed));
      engine::Engine::Reset();
      SaveScheme(scheme);
      LoadDriving();
      Roll(c.speed);
      for (const auto& key : c.keys) Input::PressKey(key);
      Frames(1);
      ExpectInput(car->input, c.expected);
    }
  }
}

TEST_F(DriverControlsTest, SteeringKeysTurnTheWheelsAtASteadyRate) {
  LoadDriving();
  Input::PressKey("left");
  Frames(1);  // a tap: a twelfth of full lock at 5 per second and 60 frames a second
  EXPECT_NEAR(car->input.steer, -1.0f / 12, 1e-5);
  Frames(11);
  EXPECT_NEAR(car->input.steer, -1, 1e-5);
  Frames(5);
  EXPECT_FLOAT_EQ(car->input.steer, -1);
  Input::ReleaseKey("left");
  Input::PressKey("d");
  Frames(6);  // back through the centre
  EXPECT_NEAR(car->input.steer, -0.5f, 1e-5);
  Frames(18);
  EXPECT_FLOAT_EQ(car->input.steer, 1);
  Input::ReleaseKey("d");
  Frames(12);
  EXPECT_NEAR(car->input.steer, 0, 1e-5);
}

TEST_F(DriverControlsTest, AGamepadDrivesWithItsStickDPadTriggersAndA) {
  struct Case {
    std::string control;
    float value;  // an axis's value; keys are held when 1
    float speed;
    Expected expected;
  };
  const Case cases[] = {
      {"RightTrigger", 0.6f, 0, {.throttle = 0.6f}},
      {"RightTrigger", 0.02f, 0, {}},  // resting on the trigger
      {"LeftTrigger", 0.4f, 0, {.throttle = -0.4f}},
      {"LeftTrigger", 1, 5, {.brake = 1}},
      {"LeftStickX", -0.7f, 0, {.steer = -0.7f}},
      {"LeftStickX", 0.1f, 0, {}},  // inside the dead zone
      {"LeftStickY", 0.9f, 0, {.throttle = 0.9f}},
      {"LeftStickY", -0.5f, 0, {.throttle = -0.5f}},
      {"DPadUp", 1, 0, {.throttle = 1}},
      {"DPadDown", 1, 5, {.brake = 1}},
      {"PadA", 1, 0, {.handbrake = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control + " " + std::to_string(c.value));
    engine::Engine::Reset();
    SaveScheme(3);
    LoadDriving();
    Roll(c.speed);
    if (c.control.starts_with("DPad") || c.control == "PadA")
      Input::PressKey(c.control);
    else
      Input::SetAxis(c.control, c.value);
    Frames(1);
    ExpectInput(car->input, c.expected);
  }
  // The d-pad steers like the keys.
  engine::Engine::Reset();
  LoadDriving();
  Input::PressKey("DPadRight");
  Frames(12);
  EXPECT_NEAR(car->input.steer, 1, 1e-5);
}

TEST_F(DriverControlsTest, PedalsDriveWhileHeldWithThePointer) {
  SaveScheme(0);
  LoadDriving();
  Frames(1);
  Press(kGasPedal);
  EXPECT_FLOAT_EQ(car->input.throttle, 1);
  MoveTo({700, 500});  // sliding off the pedal keeps it down until the press ends
  EXPECT_FLOAT_EQ(car->input.throttle, 1);
  Release();
  EXPECT_FLOAT_EQ(car->input.throttle, 0);

  Roll(5);
  Press(kBrakePedal);
  ExpectInput(car->input, {.brake = 1});
  Release();
  Roll(-5);  // stopped again
  Press(kBrakePedal);
  ExpectInput(car->input, {.throttle = -1});
  Release();
}

TEST_F(DriverControlsTest, ArrowButtonsSteerAndDriveAndHiddenControlsTakeNoPress) {
  SaveScheme(1);
  LoadDriving();
  Frames(1);
  Press(kRight);
  Frames(11);
  EXPECT_NEAR(car->input.steer, 1, 1e-5);
  Release();
  Frames(12);
  Press(kGasButton);
  ExpectInput(car->input, {.throttle = 1});
  Release();
  Roll(5);
  Press(kBrakeButton);
  ExpectInput(car->input, {.brake = 1});
  Release();
  Press(kHandbrake);
  EXPECT_TRUE(car->input.handbrake);
  Release();
  // The pedals are hidden in this scheme: where the gas pedal would be, nothing is held.
  Press(kGasPedal);
  EXPECT_FLOAT_EQ(car->input.throttle, 0);
  EXPECT_FALSE(controls.gasPedal->Held());
  Release();
}

// Each finger is its own press: one holds the gas pedal, one turns the wheel, a third
// pulls the hand-brake, and lifting one lets go of its own control only.
TEST_F(DriverControlsTest, ThreeFingersHoldThePedalTurnTheWheelAndPullTheHandbrake) {
  SaveScheme(0);
  LoadDriving();
  Frames(1);
  Input::TouchDown(1, kGasPedal);
  Input::TouchDown(2, kWheel + engine::Vec2(0, 80));
  Frames(1);
  Input::TouchMove(2, kWheel + engine::Vec2(80, 0));
  Input::TouchDown(3, kHandbrake);
  Frames(1);
  ExpectInput(car->input, {.throttle = 1, .steer = 0.5f, .handbrake = true});
  Input::TouchUp(3);
  Frames(1);
  EXPECT_FALSE(car->input.handbrake);
  EXPECT_FLOAT_EQ(car->input.throttle, 1);
  EXPECT_TRUE(controls.steeringWheel->Grabbed());
  Input::TouchUp(1);
  Frames(1);
  EXPECT_FLOAT_EQ(car->input.throttle, 0);
  EXPECT_TRUE(controls.steeringWheel->Grabbed());
  Input::TouchUp(2);
  Frames(1);
  EXPECT_FALSE(controls.steeringWheel->Grabbed());

  // Two fingers on one pedal: it stays down until the last one lifts.
  Input::TouchDown(4, kGasPedal);
  Input::TouchDown(5, kGasPedal + engine::Vec2(10, 10));
  Frames(1);
  Input::TouchUp(4);
  Frames(1);
  EXPECT_FLOAT_EQ(car->input.throttle, 1);
  Input::TouchUp(5);
  Frames(1);
  EXPECT_FLOAT_EQ(car->input.throttle, 0);
}

TEST_F(DriverControlsTest, TheWheelTurnsWithThePointerAroundItsCentreAndTurnsBack) {
  SaveScheme(0);
  LoadDriving();
  Frames(1);
  const auto around = [](float x, float y) { return kWheel + engine::Vec2(x, y) * 80.0f; };
  Press(around(0, 1));  // the top of the wheel
  EXPECT_FLOAT_EQ(car->input.steer, 0);
  MoveTo(around(1, 0));  // a quarter turn clockwise
  EXPECT_NEAR(car->input.steer, 0.5f, 1e-4);
  MoveTo(around(0, -1));  // half a turn: full lock
  EXPECT_NEAR(car->input.steer, 1, 1e-4);
  MoveTo(around(-1, 0));  // on past full lock: it stays there
  EXPECT_NEAR(car->input.steer, 1, 1e-4);
  MoveTo(around(0, -1));  // back a quarter from where the pointer went
  EXPECT_NEAR(car->input.steer, 0.5f, 1e-4);
  MoveTo(kWheel);  // the centre tells no angle: no turn
  EXPECT_NEAR(car->input.steer, 0.5f, 1e-4);
  Release();
  // 90 degrees back at 540 degrees a second: a sixth of a second.
  Frames(9);
  EXPECT_NEAR(car->input.steer, 0, 1e-4);
  EXPECT_FLOAT_EQ(controls.steeringWheel->TurnDegrees(), 0);

  Press(around(0, 1));
  MoveTo(around(-1, 0));  // anticlockwise is left
  EXPECT_NEAR(car->input.steer, -0.5f, 1e-4);
  MoveTo(around(0.1f, -1));  // just past the bottom: the short way round, not back
  EXPECT_NEAR(car->input.steer, -1, 1e-4);
  Release();
}

TEST_F(DriverControlsTest, HiddenWhileHeldTheControlsLetGo) {
  SaveScheme(0);
  LoadDriving();
  Frames(1);
  Press(kGasPedal);
  EXPECT_FLOAT_EQ(car->input.throttle, 1);
  group->SetActive(false);  // as the level's end hides the driving controls
  Frames(1);
  EXPECT_FLOAT_EQ(car->input.throttle, 0);
  group->SetActive(true);
  Frames(1);  // the pointer is still down, but the press that held the pedal is gone
  EXPECT_FLOAT_EQ(car->input.throttle, 0);
  Release();

  Press(kWheel + engine::Vec2(0, 80));
  MoveTo(kWheel + engine::Vec2(80, 0));
  group->SetActive(false);
  Frames(1);
  EXPECT_FLOAT_EQ(car->input.steer, 0);
  Release();
}

TEST_F(DriverControlsTest, DrivesOnlyThePlayersCarAndFindsItWhenItComesLater) {
  engine::Scene& scene = LoadDriving(/*withCar=*/false);
  Input::PressKey("up");
  Frames(2);
  vehicle::CarController& stranger = AddCar(scene, "Untagged");
  Frames(1);
  EXPECT_FLOAT_EQ(stranger.input.throttle, 0);
  vehicle::CarController& player = AddCar(scene);
  Frames(1);
  EXPECT_FLOAT_EQ(player.input.throttle, 1);
  EXPECT_FLOAT_EQ(stranger.input.throttle, 0);
}

TEST_F(DriverControlsTest, DisabledItLeavesTheCarWithNothingPressed) {
  LoadDriving();
  Input::PressKey("up");
  Input::PressKey("space");
  Frames(1);
  EXPECT_FLOAT_EQ(car->input.throttle, 1);
  input->SetEnabled(false);
  ExpectInput(car->input, {});
  Frames(1);
  ExpectInput(car->input, {});
}

}  // namespace
}  // namespace test
