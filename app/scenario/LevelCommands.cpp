/*
 * Puts the player's car at rest at a point measured from the active parking target, for the
 * `level` command. The handler reads the numbers, finds target, car and body, and throws
 * ScriptError if one is missing, so nothing has moved when it fails.
 */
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
  // An object named PlayerCar that is inactive or has no controller is passed over for the first
  // controller the scene finds.
  if (named && named->ActiveInHierarchy() && named->GetComponent<vehicle::CarController>())
    return *named;
  if (auto* car = scene.FindComponent<vehicle::CarController>()) return car->Object();
  throw ScriptError("the scene has no active car");
}

// `level target [FORWARD [RIGHT [YAW]]]`: the middle of the bay, moved FORWARD metres
// the way it faces and RIGHT metres to its right, turned YAW degrees from its facing.
void Level(const Arguments& args, ScenarioContext& context) {
  // The word `target` counts as an argument, which leaves room for up to three numbers.
  args.Expect(1, 4);
  if (args.Text(0) != "target") args.Fail("\"" + args.Text(0) + "\" is not target");
  const float forward = args.Size() > 1 ? args.Float(1) : 0;
  const float right = args.Size() > 2 ? args.Float(2) : 0;
  const float yaw = args.Size() > 3 ? args.Float(3) : 0;
  const engine::Scene& scene = context.ActiveScene();
  const auto* target = scene.FindComponent<vehicle::ParkingArea>();
  if (!target) throw ScriptError("the scene has no active parking target");
  engine::SceneObject& car = PlayerCar(scene);
  const engine::Transform& area = target->GetTransform();
  const float bayYaw = area.EulerAngles().y;
  const engine::Quat bayFacing = engine::QuatFromEuler({0, bayYaw, 0});
  // Only the bay's yaw turns the offset, so a tilted target does not shorten it. With yaw 0 and
  // the target at x 10, z 20, `level target 2 1` gives x 11, z 22.
  const engine::Vec3 centre = area.Position() + bayFacing * engine::Vec3(right, 0, forward);
  const engine::Quat facing = engine::QuatFromEuler({0, bayYaw + yaw, 0});
  auto* body = car.GetComponent<engine::Rigidbody>();
  if (!body) throw ScriptError("the car " + car.Path() + " has no physics body");
  // The height is 0 whatever the target's own height is.
  body->PlaceAtRest({centre.x, 0, centre.z}, facing);
}

}  // namespace

void RegisterLevelCommands() {
  static const bool registered = [] {
    RegisterScenarioCommand("level", "level target [FORWARD [RIGHT [YAW]]]", Level);
    return true;
  }();
  (void)registered;
}

}  // namespace app::scenario
