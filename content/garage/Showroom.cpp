#include "content/garage/Showroom.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"

namespace content {

void BuildShowroom(engine::Scene& scene) {
  auto& floor = scene.CreateRoot("ShowroomFloor");
  floor.AddComponent<engine::MeshRenderer>(engine::MeshShape::Plane, engine::Vec3{24, 0, 24},
                                           engine::Material{"Floor", {0.22f, 0.23f, 0.26f, 1}});
  auto& stage = scene.CreateRoot("ShowroomStage");
  stage.GetTransform().SetPosition({0, 0.02f, 0});
  stage.AddComponent<engine::MeshRenderer>(engine::MeshShape::Cylinder, engine::Vec3{7, 0.04f, 7},
                                           engine::Material{"Stage", {0.32f, 0.33f, 0.38f, 1}});

  auto& camera = scene.CreateRoot("GarageCamera");
  camera.SetTag("MainCamera");
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.background = {0.08f, 0.09f, 0.12f, 1};
  // Three-quarter view from the front left, the car centred a little below the middle.
  camera.GetTransform().SetPosition({-4.6f, 2.3f, 5.8f});
  camera.GetTransform().LookAt({0, 0.5f, 0});
}

}  // namespace content
