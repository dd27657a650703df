#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

void Rigidbody::AddImpulse(Vec3 impulse) {
  velocity += impulse * InverseMass();
}

void Rigidbody::PlaceAtRest(Vec3 position, Quat rotation) {
  GetTransform().SetPosition(position);
  GetTransform().SetRotation(rotation);
  velocity = {0, 0, 0};
  yawRate = 0;
  ClearForce();
}

float Rigidbody::InverseMass() const {
  return isKinematic ? 0.0f : 1.0f / std::max(mass, 0.001f);
}

void Rigidbody::Describe(nlohmann::json& out) const {
  out["mass"] = mass;
  out["velocity"] = {velocity.x, velocity.y, velocity.z};
  out["kinematic"] = isKinematic;
}

}  // namespace engine
