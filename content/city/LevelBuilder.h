#pragma once
// Builds the scene objects of one career level from its data, as the level set-up and
// the vehicle kit's level manager find them:
//   Level<N>                  inactive; the kit's ParkingLevel (the clock's minutes)
//   ├─ 0 ParkingTarget<N>     the kit's ParkingArea, drawn as a framed bay under a bobbing
//   │                         arrow
//   ├─ 1 Level<N>Obstacles    cones, barriers, parked cars, walls: each an Obstacle;
//   │                         walls that meet share a group, one obstacle to the player
//   ├─ 2 SpawnPoint<N>        where the car starts
//   ├─ 3 Level<N>Props        props that react when hit
//   └─ 4 Level<N>Decoration   ramps, kerbs, trees, lamps, buildings, painted lines
// Every object's name holds its level number, so no name repeats in the city scene.
#include "content/city/LevelData.h"
#include "engine/SceneObject.h"

namespace content {

engine::SceneObject& BuildLevel(engine::SceneObject& levels, const LevelData& level, int number);

}  // namespace content
