#include "src/game/FinishGuide.h"

#include "engine/Scene.h"
#include "engine/graphics/Camera.h"
#include "kits/vehicle/PlayerCar.h"

namespace Korvane::Game {
namespace {

engine::Vec3 Level(engine::Vec3 v) {
  return {v.x, 0, v.z};
}

}  // namespace

// The arrow's flat face turns to the camera, and its tip rises when the way lies ahead of
// the view and sinks when it lies behind: an arrow pointing straight away from the viewer
// would show as a line, so on screen it points up for "on" and down for "back".
void FinishGuide::OnFrame() {
  engine::Scene* scene = Object().GetScene();
  const vehicle::CarController* car = scene ? vehicle::FindPlayerCar(*scene) : nullptr;
  if (!car || !_finish) return;
  const engine::Vec3 above = car->GetTransform().Position() + engine::Vec3(0, height, 0);
  engine::Transform& transform = GetTransform();
  transform.SetPosition(above);
  const engine::Vec3 way = Level(_finish->Position() - above);
  // On the line itself there is no way left to point.
  if (glm::length(way) < 0.01f) return;
  const engine::Vec3 along = glm::normalize(way);
  const engine::Camera* camera = engine::Camera::Main(*scene);
  if (!camera) {
    transform.LookAt(above + along);
    return;
  }
  const engine::Vec3 view = Level(camera->GetTransform().Forward());
  const engine::Vec3 toCamera = camera->GetTransform().Position() - above;
  const float lift = glm::length(view) > 0 ? tilt * glm::dot(along, glm::normalize(view)) : 0;
  transform.LookAt(above + along + engine::Vec3(0, lift, 0), toCamera);
}

}  // namespace Korvane::Game
