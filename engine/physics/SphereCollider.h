#pragma once
// A sphere volume: `radius` in local units around `center`, scaled by the largest of
// its object's scale factors.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius, Vec3 center = {0, 0, 0}) : radius(radius) {
    this->center = center;
  }

  float radius = 0.5f;

  ColliderGeometry Geometry() const override;
  Shape OwnShape() const override { return {center, Vec3(radius, 0, 0)}; }
  std::span<const float> SizeNumbers() const override { return {&radius, 1}; }
  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
