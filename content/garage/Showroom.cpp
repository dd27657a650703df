#include "content/garage/Showroom.h"

#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "src/menu/CameraCinematicMovement.h"
#include "src/menu/CameraDrag.h"

namespace content {
namespace {

using engine::Vec3;

// The shown car stands at the origin facing +z; the camera orbits this point and looks
// at it.
constexpr Vec3 kCarCentre{0, 0.6f, 0};

// Where the main station stands on the orbit: the three-quarter view from the front left.
constexpr Korvane::Menu::CameraDrag::Settings kOrbit{.xAngle = 320, .yAngle = -15, .radius = 7};

Vec3 OnOrbit(float yaw, float pitch, float radius) {
  return kCarCentre + engine::QuatFromEuler({pitch, yaw, 0}) * Vec3(0, 0, radius);
}

struct Station {
  Vec3 position;
  Vec3 lookAt;
};

// In the order of CamerasEnum; each frames the part of the car its menu changes.
std::vector<Station> Stations() {
  return {
      {OnOrbit(kOrbit.xAngle, kOrbit.yAngle, kOrbit.radius), kCarCentre},  // Main
      {{6.5f, 3.6f, 8.5f}, {0, 0.3f, 0}},            // Race: a wide view behind the window
      {{4.2f, 1.9f, -5.2f}, {0, 0.6f, 0}},           // Upgrade: rear three-quarter
      {{5.4f, 2.1f, 3.4f}, {0, 0.6f, 0}},            // Customize: front right
      {{-2.3f, 0.6f, 2.5f}, {-0.85f, 0.35f, 1.4f}},  // Rims: the front left wheel
      {{-4.7f, 0.7f, 0}, {0, 0.35f, 0}},             // Stance: the whole left side, low
      {{-3.4f, 1.3f, 3.8f}, {0, -0.2f, 0.3f}},       // Neon: low, onto the glow under the car
      {{3.6f, 2.3f, 4.2f}, {0, 0.3f, 0}},            // Paint: high front right, the body's top
      {{6.2f, 1.3f, 0.4f}, {0, 0.7f, 0}},            // Vinyls: the right side
      {{-3.6f, 1.7f, 1.1f}, {0, 0.75f, -0.1f}},      // Glass: level with the side windows
  };
}

std::vector<engine::Transform*> BuildStations(engine::Scene& scene) {
  engine::SceneObject& stations = scene.CreateRoot("CameraStations");
  std::vector<engine::Transform*> transforms;
  const std::vector<Station> all = Stations();
  for (size_t i = 0; i < all.size(); ++i) {
    engine::SceneObject& station = stations.AddChild("CamerasStation" + std::to_string(i));
    station.GetTransform().SetPosition(all[i].position);
    station.GetTransform().LookAt(all[i].lookAt);
    transforms.push_back(&station.GetTransform());
  }
  return transforms;
}

}  // namespace

void BuildShowroom(engine::Scene& scene) {
  auto& floor = scene.CreateRoot("ShowroomFloor");
  floor.AddComponent<engine::MeshRenderer>(engine::MeshShape::Plane, engine::Vec3{24, 0, 24},
                                           engine::Material{"Floor", {0.22f, 0.23f, 0.26f, 1}});
  auto& stage = scene.CreateRoot("ShowroomStage");
  stage.GetTransform().SetPosition({0, 0.02f, 0});
  stage.AddComponent<engine::MeshRenderer>(engine::MeshShape::Cylinder, engine::Vec3{7, 0.04f, 7},
                                           engine::Material{"Stage", {0.32f, 0.33f, 0.38f, 1}});

  auto& pivot = scene.CreateRoot("CameraPivot");
  pivot.GetTransform().SetPosition(kCarCentre);
  const std::vector<engine::Transform*> stations = BuildStations(scene);

  auto& camera = scene.CreateRoot("GarageCamera");
  camera.SetTag("MainCamera");
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.background = {0.08f, 0.09f, 0.12f, 1};
  // The camera starts at the main station, on the orbit, so the first drag moves on
  // smoothly from the view the garage opens with.
  camera.GetTransform().SetPosition(stations[0]->Position());
  camera.GetTransform().SetRotation(stations[0]->Rotation());
  auto& pivotTransform = pivot.GetTransform();
  camera.AddComponent<Korvane::Menu::CameraDrag>(&pivotTransform, &pivotTransform, kOrbit);
  camera.AddComponent<Korvane::Menu::CameraCinematicMovement>(stations);
}

}  // namespace content
