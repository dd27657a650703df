/*
 * Turns one level's data into a tree of scene objects under a common parent. BuildLevel creates
 * the level object and adds the parking bay, obstacles, spawn point, props and decoration as its
 * children, in the fixed order listed in the header. One Namer serves the whole level, while
 * ConnectedWallGroups supplies the group number that ties touching walls together.
 */
#include "content/city/LevelBuilder.h"

#include <map>
#include <string>
#include <vector>

#include "content/city/ConnectedWalls.h"
#include "content/city/Props.h"
#include "engine/graphics/MeshRenderer.h"
#include "kits/vehicle/level/BayFeedback.h"
#include "kits/vehicle/level/Obstacle.h"
#include "kits/vehicle/level/ParkingArea.h"
#include "kits/vehicle/level/ParkingLevel.h"
#include "src/ui/ArrowPointer.h"

namespace content {
namespace {

// Numbers each kind from 1 within the level: Level3Cone1, Level3Cone2, Level3Wall1, ...
class Namer {
 public:
  explicit Namer(std::string prefix) : prefix_(std::move(prefix)) {}
  // A kind seen for the first time starts at 0 in the map, so its first name ends in 1. Numbers
  // follow the order of the level data, so reordering a list renames its objects.
  std::string Next(const char* kind) { return prefix_ + kind + std::to_string(++counts_[kind]); }

 private:
  std::string prefix_;
  std::map<std::string, int> counts_;
};

// The four edge lines over the frame's rim, each coloured by how the car lies in the bay
// (BayFeedback.h); front is the end the bay faces.
void AddBayEdges(engine::SceneObject& bay, const std::string& name, engine::Vec2 size) {
  // kWidth is half of the 0.3 m that BuildTarget adds to the frame, so the lines cover its rim
  // exactly; change both together. The lift keeps them above the frame.
  constexpr float kWidth = 0.15f, kLift = 0.01f;
  // The end lines also cover the corners, the side lines do not: a 3 by 6 bay gets ends 3.3 long,
  // centred at 3.075, and sides 6 long, so none overlap.
  const float endLength = size.x + 2 * kWidth;
  auto edge = [&](const char* side, engine::Vec2 at, engine::Vec2 extent) {
    return AddGroundPaint(bay, name + "Edge" + side, {at, 0}, extent, city_colors::kLine, kLift)
        .GetComponent<engine::MeshRenderer>();
  };
  auto& edges = bay.AddComponent<vehicle::BayEdges>();
  edges.front = edge("Front", {0, (size.y + kWidth) / 2}, {endLength, kWidth});
  edges.back = edge("Back", {0, -(size.y + kWidth) / 2}, {endLength, kWidth});
  edges.left = edge("Left", {-(size.x + kWidth) / 2, 0}, {kWidth, size.y});
  edges.right = edge("Right", {(size.x + kWidth) / 2, 0}, {kWidth, size.y});
  edges.open = city_colors::kLine;
}

void BuildTarget(engine::SceneObject& level, const ParkingTargetData& target, int number) {
  const std::string name = "ParkingTarget" + std::to_string(number);
  engine::SceneObject& bay =
      AddGroundPaint(level, name, target.pose, target.size, city_colors::kBay, 0.02f);
  // The area takes the same size as the painted bay, so what the player sees is what is measured.
  auto& area = bay.AddComponent<vehicle::ParkingArea>();
  area.size = target.size;
  area.holdSeconds = target.holdSeconds;
  // A white frame around the bay, and a stripe at its front end that says which way in.
  AddGroundPaint(bay, name + "Frame", {}, target.size + engine::Vec2{0.3f, 0.3f},
                 city_colors::kLine, -0.01f);
  // In a bay 6 m long the stripe is centred 2.7 m ahead of the middle, just inside the front edge.
  AddGroundPaint(bay, name + "Front", {{0, target.size.y / 2 - 0.3f}, 0},
                 {target.size.x - 0.4f, 0.25f}, city_colors::kLine, 0.005f);
  AddBayEdges(bay, name, target.size);
  // A bay seen from the driver's seat is a thin line; the arrow over it shows it from
  // across the lot.
  engine::SceneObject& marker = bay.AddChild("TargetMarker" + std::to_string(number));
  marker.GetTransform().SetLocalPosition({0, 3.5f, 0});
  // Turned over so that the cone's tip points down at the bay.
  marker.GetTransform().SetLocalEulerAngles({180, 0, 0});
  marker.AddComponent<engine::MeshRenderer>(engine::MeshShape::Cone, engine::Vec3{1.3f, 1.6f, 1.3f},
                                            engine::Material{"Marker", city_colors::kMarker});
  marker.AddComponent<ArrowPointer>();
}

}  // namespace

// The order of the AddChild calls sets the child positions 0 to 4 given in the header, so a new
// child belongs after the decoration.
engine::SceneObject& BuildLevel(engine::SceneObject& levels, const LevelData& data, int number) {
  const std::string prefix = "Level" + std::to_string(number);
  engine::SceneObject& level = levels.AddChild(prefix);
  level.SetActive(false);
  level.AddComponent<vehicle::ParkingLevel>(data.minutes, data.title);

  BuildTarget(level, data.target, number);

  Namer names(prefix);
  engine::SceneObject& obstacles = level.AddChild(prefix + "Obstacles");
  // One entry per obstacle at the same index, so the loop below must walk the list unfiltered; 0
  // marks an obstacle that is no wall.
  const std::vector<int> groups = ConnectedWallGroups(data.obstacles);
  for (size_t i = 0; i < data.obstacles.size(); ++i) {
    const ObstacleData& obstacle = data.obstacles[i];
    AddObstacle(obstacles, names.Next(NameOf(obstacle.kind)), obstacle)
        .GetComponent<vehicle::Obstacle>()
        ->group = groups[i];
  }

  engine::SceneObject& spawn = level.AddChild("SpawnPoint" + std::to_string(number));
  // The ground position's y is the world's z.
  spawn.GetTransform().SetLocalPosition({data.spawn.position.x, 0, data.spawn.position.y});
  spawn.GetTransform().SetLocalEulerAngles({0, data.spawn.yaw, 0});

  engine::SceneObject& props = level.AddChild(prefix + "Props");
  for (const PropData& prop : data.props) AddProp(props, names.Next(NameOf(prop.kind)), prop);

  engine::SceneObject& decoration = level.AddChild(prefix + "Decoration");
  for (const DecorationData& item : data.decoration)
    AddDecoration(decoration, names.Next(NameOf(item.kind)), item);
  return level;
}

}  // namespace content
