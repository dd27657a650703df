#pragma once
// A box volume: `size` in local units around `center`, turned and scaled with its object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec3 size, Vec3 center = {0, 0, 0}) : size(size) { this->center = center; }

  Vec3 size{1, 1, 1};

  ColliderGeometry Geometry() const override;
  Shape OwnShape() const override { return {center, size}; }
  std::span<const float> SizeNumbers() const override { return {&size.x, 3}; }
  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
