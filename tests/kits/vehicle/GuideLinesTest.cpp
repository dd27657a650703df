// The path of the rear corners while reversing, in the car's own space.
#include "kits/vehicle/GuideLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace test {
namespace {

using engine::Vec3;

const vehicle::RearGeometry kCar{
    .halfWidth = 0.9f, .rear = -2.2f, .rearAxle = -1.4f, .wheelbase = 2.6f};

TEST(GuideLinesTest, StraightWheelsGiveStraightLinesBackFromTheCorners) {
  const vehicle::GuidePath path = vehicle::ReversePath(kCar, 0, 4, 8);
  ASSERT_EQ(path.left.size(), 9u);
  EXPECT_NEAR(path.left.front().x, -0.9f, 1e-5f);
  EXPECT_NEAR(path.left.front().z, -2.2f, 1e-5f);
  EXPECT_NEAR(path.right.back().x, 0.9f, 1e-5f);
  EXPECT_NEAR(path.right.back().z, -6.2f, 1e-5f);
  for (int mark = 0; mark < vehicle::kGuideMarks; ++mark) {
    EXPECT_NEAR(path.marks[mark][0].z, -2.2f - (mark + 1), 1e-5f);
    EXPECT_NEAR(path.marks[mark][1].x, 0.9f, 1e-5f);
  }
}

TEST(GuideLinesTest, TurnedWheelsBendThePathRoundTheTurningPoint) {
  struct Case {
    float steer;
    float side;  // where the path's end goes: 1 right, -1 left
  };
  for (const Case c : {Case{30, 1}, Case{-30, -1}, Case{10, 1}}) {
    SCOPED_TRACE(c.steer);
    const vehicle::GuidePath path = vehicle::ReversePath(kCar, c.steer, 4, 16);
    // The turning point on the rear axle line, wheelbase / tan(angle) to the right.
    const Vec3 centre{kCar.wheelbase / std::tan(glm::radians(c.steer)), 0, kCar.rearAxle};
    for (const auto* line : {&path.left, &path.right}) {
      const float radius = glm::length(line->front() - centre);
      for (const Vec3& point : *line) EXPECT_NEAR(glm::length(point - centre), radius, 1e-3f);
    }
    EXPECT_GT((path.left.back().x - path.left.front().x) * c.side, 0.1f);
    EXPECT_LT(path.left.back().z, path.left.front().z) << "it goes backwards";
    // The marks join the two lines at the same travel, so they stay the car's width long.
    for (const auto& mark : path.marks) EXPECT_NEAR(glm::length(mark[1] - mark[0]), 1.8f, 1e-3f);
  }
}

}  // namespace
}  // namespace test
