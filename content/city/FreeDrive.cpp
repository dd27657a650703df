#include "content/city/FreeDrive.h"

#include <string>

#include "content/city/Props.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "src/game/Finish.h"
#include "src/game/FinishGuide.h"
#include "src/ui/ArrowPointer.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kBlock = 40;     // from one street's middle to the next
constexpr float kStreet = 10;    // width of a street
constexpr int kStreets = 3;      // along each axis: at -40, 0 and 40
constexpr float kHalfCity = 70;  // the outer wall stands here

float StreetAt(int i) {
  return (static_cast<float>(i) - (kStreets - 1) / 2.0f) * kBlock;
}

void BuildStreets(engine::SceneObject& city) {
  for (int i = 0; i < kStreets; ++i) {
    const float at = StreetAt(i);
    AddGroundPaint(city, "FreeDriveStreetX" + std::to_string(i + 1), {{0, at}, 90},
                   {kStreet, 2 * kHalfCity}, city_colors::kAsphalt, 0.01f);
    AddGroundPaint(city, "FreeDriveStreetZ" + std::to_string(i + 1), {{at, 0}, 0},
                   {kStreet, 2 * kHalfCity}, city_colors::kAsphalt, 0.012f);
    // Dashed centre lines would be many objects; one thin line per street reads as well.
    AddGroundPaint(city, "FreeDriveLineX" + std::to_string(i + 1), {{0, at}, 90},
                   {0.15f, 2 * kHalfCity}, city_colors::kLine, 0.02f);
    AddGroundPaint(city, "FreeDriveLineZ" + std::to_string(i + 1), {{at, 0}, 0},
                   {0.15f, 2 * kHalfCity}, city_colors::kLine, 0.022f);
  }
}

// The blocks between the streets, and the half blocks between the outer streets and the
// wall, each with a pavement and buildings of varied height.
void BuildBlocks(engine::SceneObject& city) {
  int count = 0;
  const float edges[] = {-kHalfCity, StreetAt(0), StreetAt(1), StreetAt(2), kHalfCity};
  for (int ix = 0; ix < 4; ++ix)
    for (int iz = 0; iz < 4; ++iz) {
      const float x0 = edges[ix] + (ix == 0 ? 0 : kStreet / 2);
      const float x1 = edges[ix + 1] - (ix == 3 ? 0 : kStreet / 2);
      const float z0 = edges[iz] + (iz == 0 ? 0 : kStreet / 2);
      const float z1 = edges[iz + 1] - (iz == 3 ? 0 : kStreet / 2);
      const Vec2 centre{(x0 + x1) / 2, (z0 + z1) / 2};
      const Vec2 size{x1 - x0, z1 - z0};
      const std::string name = "FreeDriveBlock" + std::to_string(++count);
      AddDecoration(city, name + "Pavement",
                    {DecorationKind::Kerb, {centre, 0}, {size.x, 0.15f, size.y}});
      // Two buildings per block, set back from the kerb by 3 m.
      const float height = 8 + static_cast<float>((ix * 7 + iz * 5) % 4) * 5;
      const Vec3 building{size.x - 6, height, (size.y - 9) / 2};
      AddDecoration(city, name + "BuildingA",
                    {DecorationKind::Building, {{centre.x, z0 + 3 + building.z / 2}, 0}, building});
      AddDecoration(city, name + "BuildingB",
                    {DecorationKind::Building,
                     {{centre.x, z1 - 3 - building.z / 2}, 0},
                     {building.x, height * 0.7f, building.z}});
    }
}

// Props stand on the street edges, where a careless driver clips them.
void BuildProps(engine::SceneObject& city) {
  const PropKind kinds[] = {PropKind::Bin, PropKind::Hydrant, PropKind::Crate};
  int count = 0;
  for (int i = 0; i < kStreets; ++i)
    for (float along : {-55.0f, -25.0f, 15.0f, 52.0f}) {
      const float side = (count % 2 == 0 ? 1 : -1) * (kStreet / 2 - 0.8f);
      const PropKind kind = kinds[count % 3];
      AddProp(city, std::string("FreeDrive") + NameOf(kind) + std::to_string(++count),
              {kind, {{StreetAt(i) + side, along}, 0}});
    }
}

void BuildWall(engine::SceneObject& city) {
  const float length = 2 * kHalfCity + 1;
  const Vec3 size{length, 2, 0.5f};
  AddDecoration(city, "FreeDriveWallNorth", {DecorationKind::Building, {{0, kHalfCity}, 0}, size});
  AddDecoration(city, "FreeDriveWallSouth", {DecorationKind::Building, {{0, -kHalfCity}, 0}, size});
  AddDecoration(city, "FreeDriveWallEast", {DecorationKind::Building, {{kHalfCity, 0}, 90}, size});
  AddDecoration(city, "FreeDriveWallWest", {DecorationKind::Building, {{-kHalfCity, 0}, 90}, size});
}

// A chequered strip across the eastern street near the northern wall, with a trigger
// volume over it.
engine::SceneObject& BuildFinishLine(engine::SceneObject& city, engine::SceneObject& finishWindow) {
  const float x = StreetAt(2), z = 55;
  engine::SceneObject& line = AddGroundPaint(city, "FreeDriveFinishLine", {{x, z}, 0},
                                             {kStreet, 1.6f}, city_colors::kLine, 0.03f);
  for (int square = 0; square < 5; ++square)
    AddGroundPaint(line, "FreeDriveFinishSquare" + std::to_string(square + 1),
                   {{-kStreet / 2 + 1 + 2 * static_cast<float>(square), -0.4f}, 0}, {1, 0.8f},
                   {0.05f, 0.05f, 0.05f, 1}, 0.005f);
  auto& trigger = line.AddComponent<engine::BoxCollider>(Vec3{kStreet, 3, 1.6f}, Vec3{0, 1.5f, 0});
  trigger.isTrigger = true;
  line.AddComponent<Korvane::Game::Finish>(finishWindow);
  return line;
}

// The way to the finish line: a marker bobbing high over it, above every roof, and an
// arrow over the car that points to it.
void BuildFinishSigns(engine::SceneObject& city, engine::SceneObject& line) {
  const engine::Material paint{"Marker", city_colors::kMarker};
  engine::SceneObject& marker = line.AddChild("FreeDriveFinishMarker");
  marker.GetTransform().SetLocalPosition({0, 28, 0});
  marker.GetTransform().SetLocalEulerAngles({180, 0, 0});
  marker.AddComponent<engine::MeshRenderer>(engine::MeshShape::Cone, Vec3{3, 4, 3}, paint);
  auto& bob = marker.AddComponent<ArrowPointer>();
  bob.Amp = 1;

  engine::SceneObject& arrow = city.AddChild("FreeDriveFinishArrow");
  arrow.AddComponent<Korvane::Game::FinishGuide>(&line.GetTransform());
  engine::SceneObject& tip = arrow.AddChild("FreeDriveFinishArrowTip");
  // A flat cone, its tip (its local up) turned onto the object's forward axis: seen from
  // the chase camera, above and behind, a triangle pointing the way.
  tip.GetTransform().SetLocalEulerAngles({90, 0, 0});
  tip.AddComponent<engine::MeshRenderer>(engine::MeshShape::Cone, Vec3{0.7f, 2, 0.12f}, paint);
}

}  // namespace

engine::SceneObject& BuildFreeDrive(engine::SceneObject& root, engine::SceneObject& finishWindow) {
  BuildStreets(root);
  BuildBlocks(root);
  BuildProps(root);
  BuildWall(root);
  BuildFinishSigns(root, BuildFinishLine(root, finishWindow));
  return root;
}

}  // namespace content
