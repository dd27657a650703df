#pragma once
// Makes its object move under physics: its solid colliders (on its object and below,
// up to the next body) form one solid whose centre of mass is their centre. A kinematic
// body is moved only by its owner and pushes others without being pushed; a body
// without solid colliders takes no part and stays where it is put.
#include "engine/Component.h"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
 public:
  static constexpr bool kPhysicsPart = true;
  Rigidbody() { MarkPhysicsPart(); }
  ~Rigidbody() override;

  float mass = 1;             // kilograms; values below 0.001 count as 0.001
  float drag = 0;             // share of velocity lost per second
  float angularDrag = 0.05f;  // share of turning lost per second
  bool isKinematic = false;
  bool useGravity = true;

  // Force in newtons through the centre of mass, applied over the next frame's steps.
  void AddForce(Vec3 force) { force_ += force; }
  // Changes the velocity at once by impulse / mass.
  void AddImpulse(Vec3 impulse);
  // Moves the body's object there in world space and stops it (no velocity, no turning),
  // as a spawn, a reset or a scripted placement needs.
  void PlaceAtRest(Vec3 position, Quat rotation);

  // Metres per second, world space; 0 for a kinematic body.
  Vec3 Velocity() const { return isKinematic ? Vec3(0) : velocity_; }
  void SetVelocity(Vec3 velocity);
  // Radians per second about each world axis.
  Vec3 AngularVelocity() const { return isKinematic ? Vec3(0) : angularVelocity_; }
  void SetAngularVelocity(Vec3 angularVelocity);

  // 1 / mass for a body the physics moves, 0 for a kinematic one.
  float InverseMass() const;
  Vec3 PendingForce() const { return force_; }
  void ClearForce() { force_ = {0, 0, 0}; }

  void Describe(nlohmann::json& out) const override;

 private:
  friend class PhysicsWorld;
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  bool velocityChanged_ = false;  // set by the owner since the last step
  Vec3 force_{0, 0, 0};
  PhysicsWorld* world_ = nullptr;  // the world holding this body's solver object
};

}  // namespace engine
