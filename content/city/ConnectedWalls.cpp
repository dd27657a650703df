#include "content/city/ConnectedWalls.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content {
namespace {

using engine::Vec2;

constexpr float kTouching = 0.01f;  // metres; closer than this counts as touching

// A footprint's two axes on the ground (x, z): across and along its yaw.
std::array<Vec2, 2> Axes(const GroundPose& pose) {
  const float yaw = glm::radians(pose.yaw);
  return {Vec2{std::cos(yaw), -std::sin(yaw)}, Vec2{std::sin(yaw), std::cos(yaw)}};
}

// Half the footprint's extent along `axis`.
float Reach(const ObstacleData& obstacle, Vec2 axis) {
  const auto [across, along] = Axes(obstacle.pose);
  return std::abs(glm::dot(across, axis)) * obstacle.size.x / 2 +
         std::abs(glm::dot(along, axis)) * obstacle.size.z / 2;
}

}  // namespace

// Two rectangles are apart exactly when one of their four edge directions separates them.
bool FootprintsMeet(const ObstacleData& a, const ObstacleData& b) {
  const Vec2 between = b.pose.position - a.pose.position;
  const auto axesA = Axes(a.pose), axesB = Axes(b.pose);
  for (const Vec2 axis : {axesA[0], axesA[1], axesB[0], axesB[1]})
    if (std::abs(glm::dot(between, axis)) > Reach(a, axis) + Reach(b, axis) + kTouching)
      return false;
  return true;
}

std::vector<int> ConnectedWallGroups(const std::vector<ObstacleData>& obstacles) {
  std::vector<int> groups(obstacles.size(), 0);
  int count = 0;
  for (size_t first = 0; first < obstacles.size(); ++first) {
    if (obstacles[first].kind != ObstacleKind::Wall || groups[first] != 0) continue;
    groups[first] = ++count;
    // Grow the group from its first wall, one wall at a time.
    std::vector<size_t> open{first};
    while (!open.empty()) {
      const size_t wall = open.back();
      open.pop_back();
      for (size_t other = 0; other < obstacles.size(); ++other) {
        if (obstacles[other].kind != ObstacleKind::Wall || groups[other] != 0) continue;
        if (!FootprintsMeet(obstacles[wall], obstacles[other])) continue;
        groups[other] = count;
        open.push_back(other);
      }
    }
  }
  return groups;
}

}  // namespace content
