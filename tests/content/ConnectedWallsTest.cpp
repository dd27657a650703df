// Walls that touch or overlap are grouped into one obstacle, through chains of walls too;
// walls apart, and obstacles that are no walls, stay on their own.
#include "content/city/ConnectedWalls.h"

#include <gtest/gtest.h>

namespace {

using content::ObstacleData;
using content::ObstacleKind;

ObstacleData Wall(float x, float z, float yaw, float length) {
  return {ObstacleKind::Wall, {{x, z}, yaw}, {0.3f, 1.2f, length}};
}

TEST(ConnectedWalls, FootprintsMeetWhenTheyTouchOrOverlap) {
  struct Case {
    const char* what;
    ObstacleData a, b;
    bool meet;
  };
  const Case cases[] = {
      // A wall along z from -5 to 5 at x = 0, 0.3 m thick (x -0.15..0.15).
      {"an L: one wall's end overlaps the other's", Wall(0, 0, 0, 10), Wall(2.4f, -5, 90, 5), true},
      {"end to end", Wall(0, 0, 0, 10), Wall(0, 8, 0, 6), true},
      {"side by side, faces touching", Wall(0, 0, 0, 10), Wall(0.3f, 0, 0, 10), true},
      {"a T: one wall's end on the other's face", Wall(0, 0, 0, 10), Wall(2.65f, 0, 90, 5), true},
      {"a gap of 5 cm", Wall(0, 0, 0, 10), Wall(0, 8.05f, 0, 6), false},
      {"a gap across the end", Wall(0, 0, 0, 10), Wall(2.5f, -5.5f, 90, 5), false},
      // Turned 45 degrees, it reaches 0.95 m across x: its nearest corner is 0.1 m from
      // the first wall's face.
      {"turned, near but apart", Wall(0, 0, 0, 10), Wall(1.2f, 0, 45, 2.4f), false},
      {"turned, crossing", Wall(0, 0, 0, 10), Wall(0.5f, 0, 45, 2), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(content::FootprintsMeet(c.a, c.b), c.meet) << c.what;
    EXPECT_EQ(content::FootprintsMeet(c.b, c.a), c.meet) << c.what << ", the other way round";
  }
}

TEST(ConnectedWalls, GroupsFollowChainsOfWallsAndLeaveOtherObstaclesOut) {
  const ObstacleData cone{ObstacleKind::Cone, {{0, 0}, 0}, {0.4f, 0.7f, 0.4f}};
  const ObstacleData barrier{ObstacleKind::Barrier, {{0, 5.2f}, 0}, {2, 1, 0.4f}};
  const std::vector<ObstacleData> obstacles = {
      Wall(0, 0, 0, 10),      // group 1
      cone,                   // on the first wall, but no wall
      Wall(20, 0, 0, 4),      // group 2, on its own
      Wall(2.4f, 5, 90, 5),   // group 1: meets the first wall at its far end
      barrier,                // touches the first wall's end, but no wall
      Wall(4.8f, 10, 0, 10),  // group 1, through the wall before it
  };
  EXPECT_EQ(content::ConnectedWallGroups(obstacles), (std::vector<int>{1, 0, 2, 1, 0, 1}));
  EXPECT_EQ(content::ConnectedWallGroups({}), std::vector<int>{});
}

}  // namespace
