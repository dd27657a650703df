/*
 * Merges keys, gamepad and on-screen controls into one DriveInput per frame and hands it to the
 * player's car. The saved scheme is settled before the first frame and decides only which controls
 * are visible; reading asks for all of them, and a hidden button counts as released because it
 * lets go when disabled. The key steering is carried from frame to frame, while the rest of the
 * input is worked out afresh. Disabling clears both the kept state and the car's input.
 */
#include "kits/vehicle/DriverControls.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/HoldButton.h"
#include "kits/vehicle/PlayerCar.h"
#include "kits/vehicle/SteeringWheel.h"

namespace vehicle {
namespace {

using engine::Input;

bool AnyKey(std::initializer_list<const char*> keys) {
  // Most frames hold no key at all, and then there are no names to look up.
  if (Input::KeysHeld().empty()) return false;
  return std::any_of(keys.begin(), keys.end(), [](const char* key) { return Input::KeyHeld(key); });
}

bool IsHeld(const HoldButton* button) {
  return button && button->Held();
}

void Show(engine::Component* control, bool shown) {
  if (control) control->Object().SetActive(shown);
}

float Beyond(float value, float deadZone) {
  return value > deadZone ? value : 0.0f;
}

}  // namespace

std::string ToString(ControlScheme scheme) {
  switch (scheme) {
    case ControlScheme::SteeringWheel:
      return "steering wheel";
    case ControlScheme::Arrows:
      return "arrows";
    case ControlScheme::KeysOnly:
      return "keys only";
  }
  return "unknown";
}

void DriverControls::BeforeFirstFrame() {
  const int saved = engine::Preferences::GetInt(ControlTypeKey);
  // The scheme numbers skip 2, so each is matched by name; a plain range check would let 2 through
  // as a scheme.
  switch (saved) {
    case static_cast<int>(ControlScheme::SteeringWheel):
    case static_cast<int>(ControlScheme::Arrows):
    case static_cast<int>(ControlScheme::KeysOnly):
      scheme_ = static_cast<ControlScheme>(saved);
      break;
    default:
      engine::Log::Warning("DriverControls: \"ControlType\" is " + std::to_string(saved) +
                           ", which is no control scheme (0, 1 or 3); showing no on-screen "
                           "controls");
      scheme_ = ControlScheme::KeysOnly;
  }
  ShowScheme();
}

void DriverControls::ShowScheme() {
  const bool wheel = scheme_ == ControlScheme::SteeringWheel;
  const bool arrows = scheme_ == ControlScheme::Arrows;
  Show(controls_.steeringWheel, wheel);
  Show(controls_.gasPedal, wheel);
  Show(controls_.brakePedal, wheel);
  Show(controls_.leftArrow, arrows);
  Show(controls_.rightArrow, arrows);
  Show(controls_.gasButton, arrows);
  Show(controls_.brakeButton, arrows);
  Show(controls_.handbrakeButton, wheel || arrows);
}

void DriverControls::OnFrame() {
  CarController* car = FindPlayerCar(*Object().GetScene());
  last_ = Read(car);
  // The whole struct is replaced each frame, so input set on the car elsewhere does not last while
  // this component runs.
  if (car) car->input = last_;
}

void DriverControls::OnDisabled() {
  keySteer_ = 0;
  last_ = {};
  // Torn down with its scene, there is no car left to release.
  if (Object().IsDestroyed() || !Object().GetScene()) return;
  if (CarController* car = FindPlayerCar(*Object().GetScene())) car->input = {};
}

// Advances keySteer_ by one frame's step, so it must run once per frame. A null car reads as
// standing still.
DriveInput DriverControls::Read(const CarController* car) {
  // Keys, the d-pad and the arrow buttons are all-or-nothing: they turn the wheels at a
  // steady rate, so a tap steers a little.
  const bool left = AnyKey({"left", "a", "DPadLeft"}) || IsHeld(controls_.leftArrow);
  const bool right = AnyKey({"right", "d", "DPadRight"}) || IsHeld(controls_.rightArrow);
  const float keyTarget = static_cast<float>(right) - static_cast<float>(left);
  const float step = keySteerPerSecond * engine::Time::DeltaTime();
  // The min and max stop the step at the target, so it never overshoots. At 5 per second and a
  // 0.02 s frame the step is 0.1: ten frames from centre to full lock. Left and right together
  // cancel to a target of 0.
  keySteer_ = keySteer_ < keyTarget ? std::min(keyTarget, keySteer_ + step)
                                    : std::max(keyTarget, keySteer_ - step);

  const float stickX = Input::Axis("LeftStickX"), stickY = Input::Axis("LeftStickY");
  // The steering sources add up, so keys at 1 and a stick at -0.4 give 0.6; the sum can pass full
  // lock until it is clamped below.
  float steer = keySteer_ + (std::abs(stickX) > stickDeadZone ? stickX : 0.0f);
  if (controls_.steeringWheel && controls_.steeringWheel->IsActiveAndEnabled())
    steer += controls_.steeringWheel->Steer();

  // The strongest source wins instead of the sum, so a half-pulled trigger adds nothing to a held
  // key.
  const float gas = std::max(
      {AnyKey({"up", "w", "DPadUp"}) || IsHeld(controls_.gasPedal) || IsHeld(controls_.gasButton)
           ? 1.0f
           : 0.0f,
       Beyond(Input::Axis("RightTrigger"), triggerDeadZone), Beyond(stickY, stickDeadZone)});
  const float brake = std::max({AnyKey({"down", "s", "DPadDown"}) || IsHeld(controls_.brakePedal) ||
                                        IsHeld(controls_.brakeButton)
                                    ? 1.0f
                                    : 0.0f,
                                Beyond(Input::Axis("LeftTrigger"), triggerDeadZone),
                                Beyond(-stickY, stickDeadZone)});

  DriveInput input;
  input.steer = std::clamp(steer, -1.0f, 1.0f);
  input.handbrake = AnyKey({"space", "PadA"}) || IsHeld(controls_.handbrakeButton);
  const float speed = car ? ForwardSpeed(*car) : 0.0f;
  const float nearlyStopped = reverseBelowKmh / 3.6f;
  // With both pedals down the brake wins and the throttle stays 0, whichever way the car rolls.
  if (gas > 0 && brake > 0) {
    input.brake = std::min(1.0f, brake);
  } else if (brake > 0) {
    // Rolling forward, the pedal brakes; nearly stopped or already rolling back, it reverses.
    if (speed > nearlyStopped)
      input.brake = std::min(1.0f, brake);
    else
      input.throttle = -std::min(1.0f, brake);
  } else if (gas > 0) {
    // With the default 2 km/h the limit is about 0.56 m/s: gas brakes a car rolling back at 1 m/s
    // but drives one rolling back at 0.3 m/s.
    if (speed < -nearlyStopped)
      input.brake = std::min(1.0f, gas);
    else
      input.throttle = std::min(1.0f, gas);
  }
  return input;
}

// Projects the velocity on the car's nose, so rolling back is negative and a sideways slide counts
// for nothing.
float DriverControls::ForwardSpeed(const CarController& car) const {
  const auto* body = car.GetComponent<engine::Rigidbody>();
  if (!body) return 0;
  return glm::dot(body->Velocity(), car.GetTransform().Forward());
}

void DriverControls::Describe(nlohmann::json& out) const {
  out["scheme"] = ToString(scheme_);
  out["throttle"] = last_.throttle;
  out["steer"] = last_.steer;
  out["brake"] = last_.brake;
  out["handbrake"] = last_.handbrake;
}

}  // namespace vehicle
