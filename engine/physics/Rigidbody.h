#pragma once
// Makes its object move under physics: the step integrates velocity, pulls it down to
// the ground plane (y = 0) where it rests, and pushes it out of solid colliders. A
// kinematic body is moved only by its owner and pushes others without being pushed.
#include "engine/Component.h"

namespace engine {

class Rigidbody : public Component {
 public:
  float mass = 1;  // kilograms; values below 0.001 count as 0.001
  Vec3 velocity{0, 0, 0};
  float yawRate = 0;  // degrees per second about the world's y axis
  float drag = 0;     // share of velocity and yaw rate lost per second
  bool isKinematic = false;
  bool useGravity = true;

  // Force in newtons, applied over the next physics step.
  void AddForce(Vec3 force) { force_ += force; }
  // Changes the velocity at once by impulse / mass.
  void AddImpulse(Vec3 impulse);
  // Moves the body's object there in world space and stops it (no velocity, no turning),
  // as a spawn, a reset or a scripted placement needs.
  void PlaceAtRest(Vec3 position, Quat rotation);
  Vec3 Velocity() const { return velocity; }

  // 1 / mass for a body the physics moves, 0 for a kinematic one.
  float InverseMass() const;
  Vec3 PendingForce() const { return force_; }
  void ClearForce() { force_ = {0, 0, 0}; }

  void Describe(nlohmann::json& out) const override;

 private:
  Vec3 force_{0, 0, 0};
};

}  // namespace engine
