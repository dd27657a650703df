// The driving test ground: an open, flat lot with the first car of the catalogue, driven
// by the keys or a script, a wall to drive into and a narrow ramp that lifts one side of
// a car.
#include <string>

#include "app/scenario/TestScenes.h"
#include "content/cars/Cars.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/DriverControls.h"

namespace app::scenario {
namespace {

using engine::Color;
using engine::MeshRenderer;
using engine::MeshShape;
using engine::Vec3;

engine::SceneObject& Block(engine::Scene& scene, const std::string& name, Vec3 position,
                           Vec3 angles, Vec3 size, Color color) {
  engine::SceneObject& block = scene.CreateRoot(name);
  block.GetTransform().SetPosition(position);
  block.GetTransform().SetEulerAngles(angles);
  block.AddComponent<MeshRenderer>(MeshShape::Box, size, engine::Material{name, color});
  block.AddComponent<engine::BoxCollider>(size);
  return block;
}

void AddMarkings(engine::Scene& scene) {
  engine::SceneObject& markings = scene.CreateRoot("Markings");
  // Bay lines every 3 m on both sides of the start, so motion shows in a picture.
  for (int i = -6; i <= 6; ++i) {
    for (float z : {-8.0f, 12.0f}) {
      engine::SceneObject& line = markings.AddChild("Line");
      line.GetTransform().SetLocalPosition({static_cast<float>(i) * 3, 0.005f, z});
      line.AddComponent<MeshRenderer>(MeshShape::Box, Vec3{0.12f, 0.01f, 4.5f},
                                      engine::Material{"Paint", {0.92f, 0.92f, 0.88f, 1}});
    }
  }
}

void AddCar(engine::Scene& scene) {
  for (engine::Template* car :
       engine::Assets::LoadAll<engine::Template>(content::kCarsPrefabFolder)) {
    if (!car->Root().GetComponent<vehicle::CarController>()) continue;
    scene.AdoptRoot(car->Build()).SetName("PlayerCar");
    return;
  }
  engine::Log::Error("DrivingTest: the folder '" + std::string(content::kCarsPrefabFolder) +
                     "' holds no car with a car controller; there is nothing to drive");
}

void BuildDrivingTest(engine::Scene& scene) {
  engine::SceneObject& ground = scene.CreateRoot("Ground");
  ground.AddComponent<MeshRenderer>(MeshShape::Plane, Vec3{240, 0, 240},
                                    engine::Material{"Asphalt", {0.30f, 0.31f, 0.33f, 1}});
  AddMarkings(scene);
  AddCar(scene);
  Block(scene, "Wall", {0, 1, 30}, {0, 0, 0}, {16, 2, 0.5f}, {0.70f, 0.45f, 0.35f, 1});
  // Pitched up towards +z, its low end buried at z = 18.6 and its high end 1.5 m up.
  Block(scene, "Ramp", {-12, 0.62f, 22}, {-14, 0, 0}, {1.6f, 0.3f, 7}, {0.85f, 0.75f, 0.20f, 1});

  engine::SceneObject& camera = scene.CreateRoot("DrivingCamera");
  camera.SetTag("MainCamera");
  camera.GetTransform().SetPosition({0, 3, -7});
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<vehicle::ChaseCamera>();
  // The keyboard and a gamepad drive the car, as in the city; no on-screen controls.
  scene.CreateRoot("Driver").AddComponent<vehicle::DriverControls>(vehicle::OnScreenControls{});
}

}  // namespace

void RegisterTestDrivingScene() {
  engine::SceneManager::Register("DrivingTest", BuildDrivingTest);
}

}  // namespace app::scenario
