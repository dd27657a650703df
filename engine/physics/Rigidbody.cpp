/*
 * Routes velocity changes, impulses and placements included, through the two setters, which raise
 * velocityChanged_ so the befriended world can tell them from its own writes.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
  if (world_) world_->Forget(*this);
}

void Rigidbody::AddImpulse(Vec3 impulse) {
  SetVelocity(velocity_ + impulse * InverseMass());
}

void Rigidbody::PlaceAtRest(Vec3 position, Quat rotation) {
  GetTransform().SetPosition(position);
  GetTransform().SetRotation(rotation);
  SetVelocity({0, 0, 0});
  SetAngularVelocity({0, 0, 0});
  ClearForce();
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  velocity_ = velocity;
  velocityChanged_ = true;
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
  angularVelocity_ = angularVelocity;
  velocityChanged_ = true;
}

float Rigidbody::InverseMass() const {
  // A mass of zero or less counts as 0.001 and gives 1000 instead of a division by zero; the
  // kinematic 0 makes impulses add nothing.
  return isKinematic ? 0.0f : 1.0f / std::max(mass, 0.001f);
}

void Rigidbody::Describe(nlohmann::json& out) const {
  const Vec3 velocity = Velocity();
  out["mass"] = mass;
  out["velocity"] = {velocity.x, velocity.y, velocity.z};
  out["kinematic"] = isKinematic;
}

}  // namespace engine
