/*
 * Checks the depth, normal and bounds computed for hand-built boxes and spheres against values
 * that can be worked out on paper. Each shape helper fills in only the fields its own kind needs,
 * and a table feeds pairs of shapes to Overlap. A positive depth is how far the two shapes sink
 * into each other, a negative one is the gap between them.
 */
#include <gtest/gtest.h>

#include "engine/physics/WorldShape.h"

namespace test {
namespace {

using engine::Overlap;
using engine::Vec2;
using engine::Vec3;
using engine::WorldShape;

WorldShape Box(Vec3 center, Vec3 size, float yawDegrees = 0) {
  const float yaw = glm::radians(yawDegrees);
  WorldShape box;
  box.kind = WorldShape::Kind::Box;
  box.center = center;
  box.halfSize = size * 0.5f;
  // The axes are horizontal, stored as (x, z) pairs: yaw 0 gives axisZ (0, 1) and axisX (1, 0),
  // yaw 45 gives about (0.71, 0.71) and (0.71, -0.71).
  box.axisZ = {std::sin(yaw), std::cos(yaw)};
  box.axisX = {box.axisZ.y, -box.axisZ.x};
  return box;
}

WorldShape Sphere(Vec3 center, float radius) {
  WorldShape sphere;
  sphere.kind = WorldShape::Kind::Sphere;
  sphere.center = center;
  sphere.radius = radius;
  return sphere;
}

TEST(WorldShapeTest, OverlapDepthAndNormalPointFromFirstToSecond) {
  struct Case {
    const char* name;
    WorldShape a, b;
    float depth;
    Vec3 normal;
  };
  const float halfDiagonal = std::sqrt(2.0f) / 2;
  // Depths by hand: a sphere at x 0.8 is 0.2 from the face at 1, plus radius 0.5 makes 0.7. The
  // corner (1, 1) is √2 from (2, 2), minus radius 1 leaves a gap of √2 - 1.
  const Case cases[] = {
      {"boxes side by side",
       Box({0, 0, 0}, {2, 2, 2}),
       Box({1.5f, 0, 0}, {2, 2, 2}),
       0.5f,
       {1, 0, 0}},
      {"box on a box", Box({0, 0, 0}, {4, 2, 4}), Box({0, 1.8f, 0}, {1, 2, 1}), 0.2f, {0, 1, 0}},
      {"gap between boxes", Box({0, 0, 0}, {2, 2, 2}), Box({0, 0, -3}, {2, 2, 2}), -1, {0, 0, -1}},
      // The corners of two turned squares: bounds overlap, the squares do not.
      {"turned squares apart",
       Box({0, 0, 0}, {1, 1, 1}, 45),
       Box({1.0f, 0, 1.0f}, {1, 1, 1}, 45),
       1 - std::sqrt(2.0f),
       {halfDiagonal, 0, halfDiagonal}},
      {"spheres", Sphere({0, 0, 0}, 1), Sphere({0, 1.5f, 0}, 1), 0.5f, {0, 1, 0}},
      {"sphere at a box face", Box({0, 0, 0}, {2, 2, 2}), Sphere({0, 0, 1.8f}, 1), 0.2f, {0, 0, 1}},
      {"box after sphere", Sphere({0, 0, 1.8f}, 1), Box({0, 0, 0}, {2, 2, 2}), 0.2f, {0, 0, -1}},
      {"sphere off a box corner",
       Box({0, 0, 0}, {2, 2, 2}),
       Sphere({2, 0, 2}, 1),
       1 - std::sqrt(2.0f),
       {halfDiagonal, 0, halfDiagonal}},
      {"sphere centre inside",
       Box({0, 0, 0}, {2, 2, 2}),
       Sphere({0.8f, 0, 0}, 0.5f),
       0.7f,
       {1, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto penetration = Overlap(c.a, c.b);
    EXPECT_NEAR(penetration.depth, c.depth, 1e-4f) << c.name;
    // Comparing whole vectors also catches a flipped normal, whose difference has length 2.
    EXPECT_NEAR(glm::length(penetration.normal - c.normal), 0, 1e-4f) << c.name;
  }
}

TEST(WorldShapeTest, TurnedBoxBoundsEncloseItsCorners) {
  const auto bounds = Box({1, 2, 3}, {2, 4, 2}, 45).GetBounds();
  const float reach = std::sqrt(2.0f);
  EXPECT_NEAR(bounds.min.x, 1 - reach, 1e-5f);
  EXPECT_NEAR(bounds.max.z, 3 + reach, 1e-5f);
  EXPECT_NEAR(bounds.min.y, 0, 1e-5f);
  EXPECT_NEAR(bounds.max.y, 4, 1e-5f);
}

}  // namespace
}  // namespace test
