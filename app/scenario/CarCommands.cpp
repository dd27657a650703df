#include "app/scenario/CarCommands.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"

namespace app::scenario {
namespace {

// Tipped further than this from upright, a car no longer stands on its wheels.
constexpr float kUprightDegrees = 30;
// Room left under a car placed on its side or roof, so it starts clear of the ground.
constexpr float kPlacingClearance = 0.02f;

vehicle::CarController& Car(const ScenarioContext& context) {
  const engine::Scene& scene = context.ActiveScene();
  if (engine::SceneObject* named = scene.Find("PlayerCar"))
    if (auto* controller = named->GetComponent<vehicle::CarController>()) return *controller;
  if (auto* controller = scene.FindComponent<vehicle::CarController>()) return *controller;
  throw ScriptError("the scene " + Quote(scene.Name()) + " has no car to drive");
}

float InRange(const Arguments& args, std::size_t index, float low, float high) {
  const float value = args.Float(index);
  if (value < low || value > high)
    args.Fail("the value " + args.Text(index) + " lies outside " + NumberText(low) + ".." +
              NumberText(high));
  return value;
}

// How far the car's lowest solid point would be below its origin at this rotation.
float DepthBelowOrigin(const engine::SceneObject& car, engine::Quat rotation) {
  float lowest = 0;
  for (const auto* box : car.GetComponentsInChildren<engine::BoxCollider>()) {
    if (box->isTrigger) continue;
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
      lowest = std::min(lowest, (rotation * (box->center + sign * box->size * 0.5f)).y);
    }
  }
  return -lowest;
}

void Place(const Arguments& args, ScenarioContext& context) {
  args.Expect(4, 5);
  vehicle::CarController& car = Car(context);
  auto* body = car.GetComponent<engine::Rigidbody>();
  if (!body) throw ScriptError(Quote(car.Object().Path()) + " has no Rigidbody");
  const float roll = args.Size() > 4 ? args.Float(4) : 0;
  const engine::Quat rotation = engine::QuatFromEuler({0, args.Float(3), roll});
  const float depth = DepthBelowOrigin(car.Object(), rotation);
  const float lift = depth > 0 ? depth + kPlacingClearance : 0;
  body->PlaceAtRest({args.Float(1), lift, args.Float(2)}, rotation);
}

void Drive(const Arguments& args, ScenarioContext& context) {
  args.Expect(4);
  vehicle::DriveInput drive;
  drive.throttle = InRange(args, 1, -1, 1);
  drive.steer = InRange(args, 2, -1, 1);
  drive.brake = InRange(args, 3, 0, 1);
  Car(context).scriptedInput = drive;
}

void CarCommand(const Arguments& args, ScenarioContext& context) {
  if (args.Size() == 0) args.Fail("say `place` or `drive`");
  const std::string& what = args.Text(0);
  if (what == "place") return Place(args, context);
  if (what == "drive") return Drive(args, context);
  args.Fail("unknown car command " + Quote(what) + "; say `place` or `drive`");
}

void Upright(const Arguments& args, ScenarioContext& context) {
  args.Expect(0);
  const vehicle::CarController& car = Car(context);
  const float up = std::clamp(car.GetTransform().Up().y, -1.0f, 1.0f);
  const float tilt = glm::degrees(std::acos(up));
  context.Check(tilt <= kUprightDegrees,
                "the car upright (tilted at most " + NumberText(kUprightDegrees) + " degrees)",
                "tilted " + NumberText(std::round(tilt)) + " degrees");
}

void Speed(const Arguments& args, ScenarioContext& context) {
  args.Expect(2);
  const double low = args.Number(0), high = args.Number(1);
  if (low > high) args.Fail("MIN is above MAX");
  const double speed = Car(context).Speed();
  context.Check(speed >= low && speed <= high,
                "car speed " + NumberText(low) + ".." + NumberText(high) + " km/h",
                NumberText(std::round(speed * 10) / 10) + " km/h");
}

}  // namespace

void RegisterCarCommands() {
  RegisterScenarioCommand("car", "car place X Z YAW [ROLL] | car drive THROTTLE STEER BRAKE",
                          CarCommand);
  RegisterScenarioCheck("car-upright", "expect car-upright", Upright);
  RegisterScenarioCheck("car-speed", "expect car-speed MIN MAX", Speed);
}

}  // namespace app::scenario
