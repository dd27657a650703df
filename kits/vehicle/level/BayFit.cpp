/*
 * Lays the bay and the car's box onto the ground plane (x and z) and compares them there. FitInBay
 * builds both rectangles, asks Overlap whether they meet, then tests four corners of the box
 * against the bay's four edges. Each corner beyond an edge clears that edge's inside flag and,
 * through MarkOut, names the part of the car that sticks out. Nothing is kept between calls.
 */
#include "kits/vehicle/level/BayFit.h"

#include <array>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "kits/vehicle/level/ParkingArea.h"

namespace vehicle {
namespace {

using engine::Vec2;

Vec2 Flat(engine::Vec3 direction) {
  const Vec2 flat{direction.x, direction.z};
  const float length = glm::length(flat);
  // A direction straight up or down has no ground part; it gives zero instead of a division by
  // zero.
  return length > 0 ? flat / length : Vec2{0, 0};
}

// A rectangle on the ground: its centre, unit axes and half sizes along them.
struct Rectangle {
  // half.x goes with right and half.y with forward, so y here is a distance along the ground, not
  // a height.
  Vec2 centre, right, forward, half;

  std::array<Vec2, 4> Corners() const {
    return {centre - right * half.x - forward * half.y, centre + right * half.x - forward * half.y,
            centre + right * half.x + forward * half.y, centre - right * half.x + forward * half.y};
  }
};

// Separating axes: two rectangles are apart when one of their four axes parts them.
bool Overlap(const Rectangle& a, const Rectangle& b) {
  const auto apart = [](const Rectangle& self, const Rectangle& other, Vec2 axis, float reach) {
    float low = INFINITY, high = -INFINITY;
    for (const Vec2 corner : other.Corners()) {
      const float along = glm::dot(corner - self.centre, axis);
      low = std::min(low, along);
      high = std::max(high, along);
    }
    // Distances are measured from self's centre: with a reach of 2, corners spanning 2.5 to 4 are
    // apart, while a nearest corner at exactly 2 still overlaps.
    return low > reach || high < -reach;
  };
  return !(apart(a, b, a.right, a.half.x) || apart(a, b, a.forward, a.half.y) ||
           apart(b, a, b.right, b.half.x) || apart(b, a, b.forward, b.half.y));
}

// Marks the car's end or side that faces `outward` (a bay edge's outer direction) most.
void MarkOut(BayFit& fit, const Rectangle& car, Vec2 outward) {
  // For a car parked backwards the bay's front direction gives ahead = -1, so its rear is marked.
  // When both parts are equal, the end wins over the side.
  const float ahead = glm::dot(outward, car.forward), aside = glm::dot(outward, car.right);
  if (std::abs(ahead) >= std::abs(aside))
    (ahead > 0 ? fit.frontOut : fit.rearOut) = true;
  else
    (aside > 0 ? fit.rightOut : fit.leftOut) = true;
}

}  // namespace

BayFit FitInBay(const ParkingArea& area, const engine::BoxCollider& box) {
  const engine::Transform& bayPose = area.GetTransform();
  const Rectangle bay{{bayPose.Position().x, bayPose.Position().z},
                      Flat(bayPose.Right()),
                      Flat(bayPose.Forward()),
                      area.size * 0.5f};
  const engine::Transform& carPose = box.GetTransform();
  const engine::Vec3 middle = carPose.TransformPoint(box.center);
  const Rectangle car{{middle.x, middle.z},
                      Flat(carPose.Right()),
                      Flat(carPose.Forward()),
                      Vec2{box.size.x, box.size.z} * 0.5f};

  BayFit fit;
  fit.overlaps = Overlap(bay, car);
  // Every edge starts as inside and a single corner can disprove it; the out flags start false and
  // only add up, so several can be set.
  fit.insideFront = fit.insideBack = fit.insideLeft = fit.insideRight = true;
  for (const float x : {-box.size.x / 2, box.size.x / 2})
    for (const float z : {-box.size.z / 2, box.size.z / 2}) {
      const engine::Vec3 corner = carPose.TransformPoint(box.center + engine::Vec3{x, 0, z});
      const Vec2 offset = Vec2{corner.x, corner.z} - bay.centre;
      const float across = glm::dot(offset, bay.right), along = glm::dot(offset, bay.forward);
      // In a bay 6 long, half.y is 3: a corner at 3.2 is out, one at exactly 3 is still in.
      if (along > bay.half.y) {
        fit.insideFront = false;
        MarkOut(fit, car, bay.forward);
      }
      if (along < -bay.half.y) {
        fit.insideBack = false;
        MarkOut(fit, car, -bay.forward);
      }
      if (across > bay.half.x) {
        fit.insideRight = false;
        MarkOut(fit, car, bay.right);
      }
      if (across < -bay.half.x) {
        fit.insideLeft = false;
        MarkOut(fit, car, -bay.right);
      }
    }
  return fit;
}

}  // namespace vehicle
