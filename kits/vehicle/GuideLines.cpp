#include "kits/vehicle/GuideLines.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/VehicleWheels.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/DrivingDirection.h"

namespace vehicle {
namespace {

using engine::Vec3;

// Below this the wheels count as straight: the turning point would be kilometres away.
constexpr float kStraightDegrees = 0.05f;

// The car's rear as its shell and wheels say; the defaults where either is missing.
RearGeometry GeometryOf(const CarController& car) {
  RearGeometry geometry;
  if (const auto* shell = car.GetComponent<engine::BoxCollider>()) {
    geometry.halfWidth = shell->size.x / 2;
    geometry.rear = shell->center.z - shell->size.z / 2;
  }
  const auto* wheels = car.GetComponent<engine::VehicleWheels>();
  if (wheels && wheels->wheels.size() == 4) {
    const auto& w = wheels->wheels;  // front left, front right, rear left, rear right
    const float front = (w[0].attachment.z + w[1].attachment.z) / 2;
    geometry.rearAxle = (w[2].attachment.z + w[3].attachment.z) / 2;
    geometry.wheelbase = front - geometry.rearAxle;
  }
  return geometry;
}

}  // namespace

GuidePath ReversePath(const RearGeometry& car, float steerDegrees, float length, int steps) {
  const bool straight = std::abs(steerDegrees) < kStraightDegrees;
  // Signed: the turning point lies this far to the right of the rear axle's middle.
  const float radius = straight ? 0 : car.wheelbase / std::tan(glm::radians(steerDegrees));
  const auto backed = [&](Vec3 point, float distance) {
    if (straight) return point - Vec3(0, 0, distance);
    const float turn = -distance / radius;  // the heading's change, positive to the right
    const float x = point.x - radius, z = point.z - car.rearAxle;
    const float c = std::cos(turn), s = std::sin(turn);
    return Vec3(radius + x * c + z * s, 0, car.rearAxle - x * s + z * c);
  };
  const Vec3 leftCorner{-car.halfWidth, 0, car.rear}, rightCorner{car.halfWidth, 0, car.rear};
  GuidePath path;
  for (int step = 0; step <= steps; ++step) {
    const float distance = length * static_cast<float>(step) / static_cast<float>(steps);
    path.left.push_back(backed(leftCorner, distance));
    path.right.push_back(backed(rightCorner, distance));
  }
  for (int mark = 0; mark < kGuideMarks; ++mark) {
    const float distance = static_cast<float>(mark + 1);
    path.marks[mark] = {backed(leftCorner, distance), backed(rightCorner, distance)};
  }
  return path;
}

void GuideLines::OnFrame() {
  const auto* car = Object().GetComponentInParent<CarController>();
  shown_ = car && Reversing(*car);
  path_ = {};
  if (!shown_) return;
  steer_ = car->SteerAngle();
  path_ = ReversePath(GeometryOf(*car), steer_, length, steps);
  const engine::Transform& frame = car->GetTransform();
  const auto toWorld = [&](Vec3& point) { point = frame.TransformPoint(point + Vec3(0, lift, 0)); };
  for (Vec3& point : path_.left) toWorld(point);
  for (Vec3& point : path_.right) toWorld(point);
  for (auto& mark : path_.marks)
    for (Vec3& end : mark) toWorld(end);
}

void GuideLines::Describe(nlohmann::json& out) const {
  out["shown"] = shown_;
  out["steerDegrees"] = steer_;
}

}  // namespace vehicle
