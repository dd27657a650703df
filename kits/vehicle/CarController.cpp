#include "kits/vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleWheels.h"

namespace vehicle {
namespace {

constexpr int kWheelCount = 4;  // front left, front right, rear left, rear right
constexpr float kMetresPerSecondToKmh = 3.6f;

DriveInput Clamped(DriveInput drive) {
  drive.throttle = std::clamp(drive.throttle, -1.0f, 1.0f);
  drive.steer = std::clamp(drive.steer, -1.0f, 1.0f);
  drive.brake = std::clamp(drive.brake, 0.0f, 1.0f);
  return drive;
}

engine::SceneObject* WheelGroup(engine::SceneObject& car) {
  for (const auto& child : car.Children())
    if (child->Name() == "Wheels") return child.get();
  return car.Children().size() > 1 ? car.Children()[1].get() : nullptr;
}

}  // namespace

float CarController::Speed() const {
  if (!body_) return 0;
  return glm::dot(body_->Velocity(), GetTransform().Forward()) * kMetresPerSecondToKmh;
}

void CarController::BeforeFirstFrame() {
  body_ = GetComponent<engine::Rigidbody>();
  engine::SceneObject* group = WheelGroup(Object());
  if (!body_ || !group || group->Children().size() < kWheelCount) {
    engine::Log::Warning("CarController on '" + Object().Path() +
                         "' needs a Rigidbody and a wheel group of four wheels; the car "
                         "cannot drive");
    body_ = nullptr;
    return;
  }
  for (int i = 0; i < kWheelCount; ++i) {
    engine::SceneObject& parent = *group->Children()[i];
    models_.push_back({.parent = &parent,
                       .restPosition = parent.GetTransform().LocalPosition(),
                       .restRotation = parent.GetTransform().LocalRotation(),
                       .partsRolled = std::vector<float>(parent.Children().size(), 0.0f)});
  }
  BuildWheels();
}

// The springs hang so that, under the car's weight shared by four wheels, each wheel's
// centre sits where its model is.
void CarController::BuildWheels() {
  wheels_ = GetComponent<engine::VehicleWheels>();
  if (!wheels_) wheels_ = &Object().AddComponent<engine::VehicleWheels>();
  const engine::Transform& car = GetTransform();
  const engine::Quat toCar = glm::conjugate(car.Rotation());
  sag_ = std::min(engine::Physics::kGravity / (kWheelCount * wheels_->suspension.stiffness),
                  springLength * 0.8f);
  wheels_->wheels.clear();
  for (const WheelModel& model : models_) {
    engine::Wheel wheel;
    const engine::Vec3 centre = toCar * (model.parent->GetTransform().Position() - car.Position());
    wheel.attachment = centre + engine::Vec3(0, springLength - sag_, 0);
    wheel.radius = wheelRadius;
    wheel.springLength = springLength;
    wheels_->wheels.push_back(wheel);
  }
}

void CarController::OnFrame() {
  if (!body_ || !wheels_) return;
  const DriveInput drive = Clamped(EffectiveInput());
  const float speed = Speed();
  // Full lock at parking speeds, less and less as the car goes faster.
  const float fast = std::clamp(std::abs(speed) / kFastSpeed, 0.0f, 1.0f);
  const float target = drive.steer * (maxSteerAngle + (fastSteerAngle - maxSteerAngle) * fast);
  const float turn = steerRate * engine::Time::DeltaTime();
  steer_ += std::clamp(target - steer_, -turn, turn);
  Drive(drive, speed);
  TurnWheelModels();
}

void CarController::Drive(const DriveInput& drive, float speed) {
  float force = 0, brake = 0;
  if (drive.throttle > 0) {
    if (speed < -kStoppedSpeed)
      brake = brakePower * drive.throttle;
    else if (speed < topSpeed)
      force = enginePower * drive.throttle;
  } else if (drive.throttle < 0) {
    if (speed > kStoppedSpeed)
      brake = brakePower * -drive.throttle;
    else if (-speed < reverseSpeed)
      force = enginePower * drive.throttle;
  }
  brake = std::max(brake, brakePower * drive.brake);
  if (brake > 0)
    force = 0;
  else if (force == 0 && std::abs(speed) < kStoppedSpeed)
    brake = brakePower;
  // Rolling, the car slows by itself: a pedal held at its top speed only rolls, and the
  // engine brakes once the throttle is let go.
  const int driven = allWheelDrive ? kWheelCount : 2;
  const bool rolling = force == 0 && brake == 0;
  const float engineShare =
      rolling && drive.throttle == 0 ? EngineBraking(speed) / static_cast<float>(driven) : 0;

  for (int i = 0; i < kWheelCount; ++i) {
    engine::Wheel& wheel = wheels_->wheels[i];
    const bool front = i < 2;
    const bool drives = allWheelDrive || !front;
    wheel.steerDegrees = front ? steer_ : 0;
    wheel.driveForce = drives ? force / static_cast<float>(driven) : 0;
    wheel.brakeForce = rolling ? rollingResistance + (drives ? engineShare : 0) : brake;
    if (drive.handbrake && !front) {
      wheel.driveForce = 0;
      wheel.brakeForce = std::max(wheel.brakeForce, handbrakePower);
    }
  }
}

float CarController::EngineBraking(float speed) const {
  const float fast = std::abs(speed);
  return fast <= kEngineBrakingSpeed ? engineBraking : engineBraking * kEngineBrakingSpeed / fast;
}

void CarController::TurnWheelModels() {
  const std::uint64_t sceneVersion = Object().GetScene()->Version();
  for (int i = 0; i < kWheelCount; ++i) {
    WheelModel& model = models_[i];
    const engine::Wheel& wheel = wheels_->wheels[i];
    engine::Transform& parent = model.parent->GetTransform();
    // Set only when changed: setting a transform makes everything below it place again.
    if (i < 2 && !(steer_ == model.steered)) {
      parent.SetLocalRotation(model.restRotation * engine::QuatFromEuler({0, steer_, 0}));
      model.steered = steer_;
    }
    // A spring squeezed more than at rest lifts the wheel towards the body, one let out
    // lowers it (the wheel group is unturned in the car). Before the first step there is
    // no spring length yet.
    if (wheel.springNow > 0 && !(wheel.springNow == model.spring)) {
      parent.SetLocalPosition(model.restPosition +
                              engine::Vec3(0, wheel.springLength - sag_ - wheel.springNow, 0));
      model.spring = wheel.springNow;
    }
    model.rolled = wheel.rolledDegrees;
    TurnShownParts(model, sceneVersion);
  }
}

// A wheel carries every rim the shop offers, one of them shown: turning the hidden ones
// too would cost most of the frame's wheel work.
void CarController::TurnShownParts(WheelModel& model, std::uint64_t sceneVersion) {
  // Until the wheel rolls on or a part is shown or hidden, the shown parts are all turned.
  if (model.rolled == model.shownRolled && sceneVersion == model.shownVersion) return;
  model.shownRolled = model.rolled;
  model.shownVersion = sceneVersion;
  const auto& parts = model.parent->Children();
  model.partsRolled.resize(parts.size(), model.rolled);
  // The parts shown all along share one turn.
  float sharedRoll = 0;
  engine::Quat sharedSpin{1, 0, 0, 0};
  for (size_t j = 0; j < parts.size(); ++j) {
    if (!parts[j]->ActiveSelf()) continue;
    const float roll = model.rolled - model.partsRolled[j];
    model.partsRolled[j] = model.rolled;
    if (roll == 0) continue;
    if (roll != sharedRoll) {
      sharedRoll = roll;
      sharedSpin = glm::angleAxis(glm::radians(roll), engine::Vec3(1, 0, 0));
    }
    engine::Transform& part = parts[j]->GetTransform();
    part.SetLocalRotation(part.LocalRotation() * sharedSpin);
  }
}

// A controller switched off leaves the car braking to a stop and holding there.
void CarController::OnDisabled() {
  if (!wheels_) return;
  for (engine::Wheel& wheel : wheels_->wheels) {
    wheel.driveForce = 0;
    wheel.brakeForce = brakePower;
  }
}

void CarController::Describe(nlohmann::json& out) const {
  out["topSpeed"] = topSpeed;
  out["enginePower"] = enginePower;
  out["brakePower"] = brakePower;
  out["rollingResistance"] = rollingResistance;
  out["engineBraking"] = engineBraking;
  out["speed"] = Speed();
  out["steer"] = steer_;
}

}  // namespace vehicle
