#include "app/scenario/LevelCommands.h"

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/ScriptError.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/level/ParkingArea.h"

namespace app::scenario {
namespace {

engine::SceneObject& PlayerCar(const engine::Scene& scene) {
  engine::SceneObject* named = scene.Find("PlayerCar");
  if (named && named->ActiveInHierarchy() && named->GetComponent<vehicle::CarController>())
    return *named;
  if (auto* car = scene.FindComponent<vehicle::CarController>()) return car->Object();
  throw ScriptError("the scene has no active car");
}

void Level(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  if (args.Text(0) != "target") args.Fail("\"" + args.Text(0) + "\" is not target");
  const engine::Scene& scene = context.ActiveScene();
  const auto* target = scene.FindComponent<vehicle::ParkingArea>();
  if (!target) throw ScriptError("the scene has no active parking target");
  engine::SceneObject& car = PlayerCar(scene);
  const engine::Transform& area = target->GetTransform();
  const engine::Vec3 centre = area.Position();
  const engine::Quat facing = engine::QuatFromEuler({0, area.EulerAngles().y, 0});
  auto* body = car.GetComponent<engine::Rigidbody>();
  if (!body) throw ScriptError("the car " + car.Path() + " has no physics body");
  body->PlaceAtRest({centre.x, 0, centre.z}, facing);
}

}  // namespace

void RegisterLevelCommands() {
  static const bool registered = [] {
    RegisterScenarioCommand("level", "level target", Level);
    return true;
  }();
  (void)registered;
}

}  // namespace app::scenario
