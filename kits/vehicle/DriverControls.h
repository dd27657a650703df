#pragma once
// The vehicle kit's input component: every frame it turns the keyboard, a gamepad and the
// on-screen controls of the scene's scheme into the player's car's CarController::input.
//
// Keys: up/W gas, down/S brake and reverse, left/A and right/D steer, space hand-brake
// (on screen, the hand-brake button of either scheme).
// Gamepad: left stick or d-pad steers (stick up/down and d-pad up/down as gas and brake),
// right trigger gas, left trigger brake and reverse, A hand-brake. The brake brakes while
// the car rolls forward and reverses it once it is nearly stopped; gas does the same the
// other way round.
#include <string>

#include "engine/Component.h"
#include "kits/vehicle/ControlScheme.h"
#include "kits/vehicle/DriveInput.h"

namespace vehicle {

class CarController;
class HoldButton;
class SteeringWheel;

// The on-screen controls, each shown or hidden by the scheme; any may be missing.
struct OnScreenControls {
  SteeringWheel* steeringWheel = nullptr;
  HoldButton* gasPedal = nullptr;
  HoldButton* brakePedal = nullptr;
  HoldButton* leftArrow = nullptr;
  HoldButton* rightArrow = nullptr;
  HoldButton* gasButton = nullptr;
  HoldButton* brakeButton = nullptr;
  HoldButton* handbrakeButton = nullptr;  // shown in both on-screen schemes
};

class DriverControls : public engine::Component {
 public:
  static constexpr const char* ControlTypeKey = "ControlType";

  float reverseBelowKmh = 2;      // the brake reverses the car once it is slower than this
  float keySteerPerSecond = 5;    // keys and arrow buttons reach full lock in 1/this seconds
  float stickDeadZone = 0.15f;    // stick travel that counts as centred
  float triggerDeadZone = 0.05f;  // trigger travel that counts as released

  explicit DriverControls(OnScreenControls controls) : controls_(controls) {}

  // Reads the scheme saved under "ControlType" and shows its controls.
  void BeforeFirstFrame() override;
  void OnFrame() override;
  // Leaves the car with no input, so nothing stays pressed.
  void OnDisabled() override;

  ControlScheme Scheme() const { return scheme_; }
  // What the driver asked for in the last frame.
  const DriveInput& LastInput() const { return last_; }

  void Describe(nlohmann::json& out) const override;

 private:
  void ShowScheme();
  DriveInput Read(const CarController* car);
  float ForwardSpeed(const CarController& car) const;

  OnScreenControls controls_;
  ControlScheme scheme_ = ControlScheme::SteeringWheel;
  float keySteer_ = 0;
  DriveInput last_;
};

// The scheme's name for logs and dumps: "steering wheel", "arrows", "keys only".
std::string ToString(ControlScheme scheme);

}  // namespace vehicle
