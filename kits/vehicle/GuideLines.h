#pragma once
// Reversing guide lines: while the car it belongs to (the CarController on its object or
// above) reverses, the path its two rear corners will take over the next `length` metres
// at the wheels' present steering angle, with marks across at 1, 2 and 3 metres. The
// renderer draws them on the ground; hidden, they are empty.
//
// The path is the car turning about a point on its rear axle line, as a car whose front
// wheels steer does at parking speed: radius wheelbase / tan(steer angle).
#include <array>
#include <vector>

#include "engine/Component.h"

namespace vehicle {

struct RearGeometry {
  float halfWidth = 0.9f;  // metres from the middle to each rear corner
  float rear = -2.2f;      // the rear bumper, metres along the car from its origin
  float rearAxle = -1.4f;  // along the car from its origin
  float wheelbase = 2.6f;  // metres between the axles
};

inline constexpr int kGuideMarks = 3;

struct GuidePath {
  std::vector<engine::Vec3> left, right;                         // from the rear corners backwards
  std::array<std::array<engine::Vec3, 2>, kGuideMarks> marks{};  // left end, right end
};

// In the car's own space (x right, z forward) on the ground: `length` metres of backing
// with the front wheels at `steerDegrees` (positive right), in `steps` pieces; the marks
// at 1, 2 and 3 metres.
GuidePath ReversePath(const RearGeometry& car, float steerDegrees, float length, int steps);

class CarController;

class GuideLines : public engine::Component {
 public:
  float length = 4;    // metres shown behind the car
  int steps = 16;      // pieces each line is drawn in
  float lift = 0.03f;  // metres above the ground, over the painted lines

  void OnFrame() override;

  bool Shown() const { return shown_; }
  // In world space; empty while hidden.
  const GuidePath& Path() const { return path_; }
  // The steering angle the path was made for, degrees.
  float SteerDegrees() const { return steer_; }

  void Describe(nlohmann::json& out) const override;

 private:
  bool shown_ = false;
  float steer_ = 0;
  GuidePath path_;
};

}  // namespace vehicle
