/*
 * Tests whether a car's box stands wholly inside a rectangle on the ground, by measuring the four
 * corners of its footprint along the rectangle's own axes, so a turned area works too.
 */
#include "kits/vehicle/level/ParkingArea.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"

namespace vehicle {

namespace {

// A direction flattened onto the ground and made unit length.
engine::Vec2 Flat(engine::Vec3 direction) {
  const engine::Vec2 flat{direction.x, direction.z};
  const float length = glm::length(flat);
  // A vertical direction has no part on the ground; returning zero avoids a division by zero.
  return length > 0 ? flat / length : engine::Vec2{0, 0};
}

}  // namespace

bool ParkingArea::Contains(const engine::BoxCollider& box) const {
  const engine::Transform& area = GetTransform();
  const engine::Vec3 centre = area.Position();
  const engine::Vec2 right = Flat(area.Right()), forward = Flat(area.Forward());
  const engine::Vec2 half = size * 0.5f;
  const engine::Transform& car = box.GetTransform();
  const engine::Vec3 extent = box.size * 0.5f;
  for (float x : {-extent.x, extent.x})
    for (float z : {-extent.z, extent.z}) {
      const engine::Vec3 corner = car.TransformPoint(box.center + engine::Vec3{x, 0, z});
      const engine::Vec2 offset{corner.x - centre.x, corner.z - centre.z};
      // With the default size of 3 by 6 the limits are 1.5 and 3: a corner 1.4 to the side passes,
      // one 1.6 to the side fails the whole box.
      if (std::abs(glm::dot(offset, right)) > half.x ||
          std::abs(glm::dot(offset, forward)) > half.y)
        return false;
    }
  return true;
}

void ParkingArea::Describe(nlohmann::json& out) const {
  out["size"] = {size.x, size.y};
  out["holdSeconds"] = holdSeconds;
  out["restSpeed"] = restSpeed;
}

}  // namespace vehicle
