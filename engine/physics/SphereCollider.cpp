#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

WorldShape SphereCollider::Shape() const {
  const Vec3 scale = glm::abs(WorldScale());
  WorldShape shape;
  shape.kind = WorldShape::Kind::Sphere;
  shape.center = GetTransform().TransformPoint(center);
  shape.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
  return shape;
}

void SphereCollider::Describe(nlohmann::json& out) const {
  out["trigger"] = isTrigger;
  out["center"] = {center.x, center.y, center.z};
  out["radius"] = radius;
}

}  // namespace engine
