/*
 * Turns the sphere's local settings into world geometry, and writes those settings to JSON
 * unscaled.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

ColliderGeometry SphereCollider::Geometry() const {
  const Vec3 scale = glm::abs(WorldScale());
  ColliderGeometry geometry;
  geometry.kind = ColliderGeometry::Kind::Sphere;
  // Absolute values keep a mirrored object's radius positive: radius 0.5 under scale (1, -3, 2)
  // gives 1.5.
  geometry.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
  geometry.position = GetTransform().TransformPoint(center);
  geometry.rotation = GetTransform().Rotation();
  return geometry;
}

void SphereCollider::Describe(nlohmann::json& out) const {
  out["trigger"] = isTrigger;
  out["center"] = {center.x, center.y, center.z};
  out["radius"] = radius;
}

}  // namespace engine
