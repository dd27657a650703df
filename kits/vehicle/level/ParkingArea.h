#pragma once
// The level's parking target: a rectangle on the ground, `size` metres along its
// object's x and z axes, centred on the object. A car is parked in it when its whole
// box collider stands inside and it has stayed nearly at rest for `holdSeconds`.
#include "engine/Component.h"

namespace engine {
class BoxCollider;
}

namespace vehicle {

class ParkingArea : public engine::Component {
 public:
  engine::Vec2 size{3, 6};
  float holdSeconds = 2;
  float restSpeed = 0.5f;  // metres per second; slower counts as at rest

  // Every corner of the collider's footprint lies inside the rectangle.
  bool Contains(const engine::BoxCollider& box) const;

  void Describe(nlohmann::json& out) const override;
};

}  // namespace vehicle
