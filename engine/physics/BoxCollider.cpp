/*
 * Places the box in the world from its object's transform, and dumps its local numbers unscaled.
 */
#include "engine/physics/BoxCollider.h"

#include <nlohmann/json.hpp>

namespace engine {

ColliderGeometry BoxCollider::Geometry() const {
  const Transform& transform = GetTransform();
  ColliderGeometry geometry;
  geometry.kind = ColliderGeometry::Kind::Box;
  // Half sizes stay positive for a negative size: -2 at scale 3 gives 3.
  geometry.halfSize = glm::abs(size * WorldScale()) * 0.5f;
  geometry.position = transform.TransformPoint(center);
  geometry.rotation = transform.Rotation();
  return geometry;
}

void BoxCollider::Describe(nlohmann::json& out) const {
  out["trigger"] = isTrigger;
  out["center"] = {center.x, center.y, center.z};
  out["size"] = {size.x, size.y, size.z};
}

}  // namespace engine
