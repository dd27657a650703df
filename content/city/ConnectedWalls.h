#pragma once
// Walls of a level that touch or overlap are one obstacle to the player, so a bump at
// the corner where two meet is one hit.
#include <vector>

#include "content/city/LevelData.h"

namespace content {

// Whether two obstacles' footprints on the ground touch or overlap, to within 1 cm.
bool FootprintsMeet(const ObstacleData& a, const ObstacleData& b);

// For each obstacle of the list, in order: the group of connected walls it belongs to,
// numbered from 1 in the order of each group's first wall; 0 for an obstacle that is no
// wall. Walls meet through a chain of others as well.
std::vector<int> ConnectedWallGroups(const std::vector<ObstacleData>& obstacles);

}  // namespace content
