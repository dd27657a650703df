#pragma once
// One career level as its file describes it. Positions are on the ground (x, z) in
// metres, yaw in degrees about the vertical (0 faces +z), sizes in metres.
#include <string>
#include <vector>

#include "engine/Transform.h"

namespace content {

struct GroundPose {
  engine::Vec2 position{0, 0};  // x, z
  float yaw = 0;
};

struct ParkingTargetData {
  GroundPose pose;
  engine::Vec2 size{3, 6};  // width (across), length (along its yaw)
  float holdSeconds = 2;
};

enum class ObstacleKind { Cone, Barrier, ParkedCar, Wall };
enum class PropKind { Bin, Hydrant, Crate };
// Decoration the car never counts as a hit: ramps and kerbs are solid, the rest only shows.
enum class DecorationKind { Ramp, Kerb, Tree, Lamp, Building, Paint };

struct ObstacleData {
  ObstacleKind kind;
  GroundPose pose;
  engine::Vec3 size;  // width, height, length
};

struct PropData {
  PropKind kind;
  GroundPose pose;
};

struct DecorationData {
  DecorationKind kind;
  GroundPose pose;
  engine::Vec3 size;
  float pitch = 0;  // degrees, ramps only: the front edge rises
};

struct LevelData {
  std::string file;  // the file it came from, for messages
  std::string title;
  int minutes = 2;
  GroundPose spawn;
  ParkingTargetData target;
  std::vector<ObstacleData> obstacles;
  std::vector<PropData> props;
  std::vector<DecorationData> decoration;
};

}  // namespace content
