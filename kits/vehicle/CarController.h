#pragma once
// The vehicle kit's controller of one drivable car. It puts four ray-cast wheels under
// the car's body (the wheel parents of its `Wheels` group, front left, front right, rear
// left, rear right, read when the car starts) and drives them from EffectiveInput()
// every frame: throttle forward, brake, reverse once slow, steering of the front wheels,
// hand-brake on the rear wheels. The wheel models steer, roll and ride their springs with
// the physics wheels. The garage reads top speed and engine power for its stats display.
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "kits/vehicle/DriveInput.h"

namespace engine {
class Rigidbody;
class VehicleWheels;
}  // namespace engine

namespace vehicle {

class CarController : public engine::Component {
 public:
  float topSpeed = 200;        // km/h; the engine stops pushing beyond it
  float enginePower = 2000;    // newtons of drive force at full throttle; 0 cannot accelerate
  float brakePower = 3000;     // newtons of brake force on each wheel at full brake
  bool allWheelDrive = false;  // else the rear wheels drive

  float reverseSpeed = 20;      // km/h, the top speed backwards
  float maxSteerAngle = 35;     // degrees of the front wheels at a standstill
  float fastSteerAngle = 8;     // degrees at kFastSpeed and above
  float steerRate = 110;        // degrees per second the front wheels turn at most
  float handbrakePower = 8000;  // newtons on each rear wheel
  // With the throttle released the car slows by itself, so a tap moves it a little and
  // letting go stops it soon. Rolling resistance holds each wheel back; engine braking
  // holds the driven wheels back in full up to kEngineBrakingSpeed and less above it, as
  // a higher gear would.
  float rollingResistance = 40;  // newtons on each wheel
  float engineBraking = 1800;    // newtons in all, shared by the driven wheels
  float wheelRadius = 0.34f;     // metres
  float springLength = 0.3f;     // metres, without load

  static constexpr float kFastSpeed = 90;           // km/h
  static constexpr float kEngineBrakingSpeed = 30;  // km/h
  // Below this the car counts as stopped: it holds on its brakes, and a pedal the other
  // way drives instead of braking.
  static constexpr float kStoppedSpeed = 1.5f;  // km/h

  // Set every frame by the scene's input component.
  DriveInput input;
  // A scripted driver (scenarios) that, while set, wins over the input component.
  std::optional<DriveInput> scriptedInput;

  const DriveInput& EffectiveInput() const { return scriptedInput ? *scriptedInput : input; }

  // km/h along the car's heading; negative when rolling backwards.
  float Speed() const;
  // Degrees the front wheels are turned now; positive to the right.
  float SteerAngle() const { return steer_; }

  void BeforeFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override;
  void Describe(nlohmann::json& out) const override;

 private:
  struct WheelModel {
    engine::SceneObject* parent;
    engine::Vec3 restPosition;  // the parent's own local position, springs at rest
    engine::Quat restRotation;  // and local rotation, before steering
    float rolled = 0;           // degrees the wheel had rolled at the last frame
    // What the parent was last set for (none yet): the steering's degrees and the
    // spring's length.
    float steered = std::numeric_limits<float>::quiet_NaN();
    float spring = std::numeric_limits<float>::quiet_NaN();
    // Degrees each part below the parent has been turned about the axle. Only the parts
    // shown are turned; a part shown again catches up with the wheel in its next frame.
    std::vector<float> partsRolled;
    // The wheel's roll and the scene's version when the shown parts were last turned.
    float shownRolled = std::numeric_limits<float>::quiet_NaN();
    std::uint64_t shownVersion = 0;
  };

  void BuildWheels();
  void Drive(const DriveInput& drive, float speed);
  float EngineBraking(float speed) const;
  void TurnWheelModels();
  static void TurnShownParts(WheelModel& model, std::uint64_t sceneVersion);

  engine::Rigidbody* body_ = nullptr;
  engine::VehicleWheels* wheels_ = nullptr;
  std::vector<WheelModel> models_;
  float steer_ = 0;
  float sag_ = 0;  // metres each spring gives under the car's weight
};

}  // namespace vehicle
