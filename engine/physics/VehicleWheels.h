#pragma once
// Ray-cast wheels under the Rigidbody on the same object: each wheel is a spring that
// looks down for the ground and grips it, so the body drives like a car. The owner sets
// each wheel's steering, drive and brake before a frame; the physics step reports back
// whether the wheel touches the ground, how far it has rolled and its spring's length.
// Wheels are built when the body first steps with them and rebuilt when their layout
// changes; they rest while the body is kinematic. A car at rest falls asleep as any body
// does, its wheels keeping what they last reported, until it is driven, pushed or moved.
#include <vector>

#include "engine/Component.h"

namespace engine {

struct Wheel {
  // Layout, in the body object's local space.
  Vec3 attachment{0, 0, 0};  // where the spring is fixed; the wheel hangs straight below
  float radius = 0.34f;
  float springLength = 0.3f;  // the spring's length without load

  // Controls, held until changed.
  float steerDegrees = 0;  // about the body's up axis; positive turns to the right
  float driveForce = 0;    // newtons along the wheel's heading; negative drives backwards
  float brakeForce = 0;    // newtons that hold the wheel against rolling

  // State after the last step.
  bool grounded = false;
  float rolledDegrees = 0;  // total turn about the axle since the wheels were built
  float springNow = 0;      // the spring's length now

  bool operator==(const Wheel&) const = default;
};

struct Suspension {
  float stiffness = 22;  // spring force per metre of compression, per kilogram of body
  float compressionDamping = 2.4f;
  float reboundDamping = 3.6f;
  float grip = 2.2f;            // the tyre's friction coefficient with the ground
  float rollInfluence = 0.15f;  // 0: the tyres' side forces never roll the body, 1: fully
  float maxTravel = 0.25f;      // metres the spring may compress or stretch from its length

  bool operator==(const Suspension&) const = default;
};

class VehicleWheels : public Component {
 public:
  static constexpr bool kPhysicsPart = true;
  VehicleWheels() { MarkPhysicsPart(); }

  std::vector<Wheel> wheels;
  Suspension suspension;

  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
