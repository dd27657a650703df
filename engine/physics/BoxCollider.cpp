#include "engine/physics/BoxCollider.h"

#include <glm/gtx/norm.hpp>
#include <nlohmann/json.hpp>

namespace engine {

WorldShape BoxCollider::Shape() const {
  const Transform& transform = GetTransform();
  WorldShape shape;
  shape.kind = WorldShape::Kind::Box;
  shape.center = transform.TransformPoint(center);
  shape.halfSize = glm::abs(size * WorldScale()) * 0.5f;
  // The yaw is read from the forward axis; a box facing straight up or down takes it
  // from its right axis instead.
  Vec3 forward = transform.Forward();
  Vec2 axisZ{forward.x, forward.z};
  if (glm::length2(axisZ) < 1e-8f) {
    const Vec3 right = transform.Right();
    axisZ = Vec2(-right.z, right.x);
  }
  shape.axisZ = glm::normalize(axisZ);
  shape.axisX = {shape.axisZ.y, -shape.axisZ.x};
  return shape;
}

void BoxCollider::Describe(nlohmann::json& out) const {
  out["trigger"] = isTrigger;
  out["center"] = {center.x, center.y, center.z};
  out["size"] = {size.x, size.y, size.z};
}

}  // namespace engine
