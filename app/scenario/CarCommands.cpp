/*
 * Script commands place the player's car, feed it driving input or park it at a set distance from
 * an object, and two checks read its tilt and speed. One handler picks the action from the first
 * argument, so in the action functions argument 0 is the action's own word and the values start at
 * 1. Placing goes through the rigid body, whereas driving only stores an input on the controller.
 */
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

// An object named PlayerCar wins if it carries a controller; otherwise the controller found by a
// search of the scene is used, so scenes that name their car differently still work.
vehicle::CarController& Car(const ScenarioContext& context) {
  const engine::Scene& scene = context.ActiveScene();
  if (engine::SceneObject* named = scene.Find("PlayerCar"))
    if (auto* controller = named->GetComponent<vehicle::CarController>()) return *controller;
  if (auto* controller = scene.FindComponent<vehicle::CarController>()) return *controller;
  throw ScriptError("the scene " + Quote(scene.Name()) + " has no car to drive");
}

float InRange(const Arguments& args, std::size_t index, float low, float high) {
  const float value = args.Float(index);
  // Both limits are allowed values. NaN would slip past these comparisons, but Float() has already
  // refused it.
  if (value < low || value > high)
    args.Fail("the value " + args.Text(index) + " lies outside " + NumberText(low) + ".." +
              NumberText(high));
  return value;
}

// How far the car's lowest solid point would be below its origin at this rotation.
float DepthBelowOrigin(const engine::SceneObject& car, engine::Quat rotation) {
  // Starting at 0 means the result is never negative: a car whose boxes all stay above its origin,
  // or that has no solid box, gives 0.
  float lowest = 0;
  for (const auto* box : car.GetComponentsInChildren<engine::BoxCollider>()) {
    if (box->isTrigger) continue;
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of `corner` choose the signs: 5, binary 101, is +x, -y, +z.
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
  // A car that reaches no lower than its origin goes at height 0. One rolled 90 degrees, with a
  // box 1.8 m wide centred across it, reaches 0.9 m below the origin and is lifted to 0.92.
  const float lift = depth > 0 ? depth + kPlacingClearance : 0;
  body->PlaceAtRest({args.Float(1), lift, args.Float(2)}, rotation);
}

void Drive(const Arguments& args, ScenarioContext& context) {
  args.Expect(4);
  vehicle::DriveInput drive;
  // All three values are read into a local first, so one out of range throws before the car's
  // input is touched.
  drive.throttle = InRange(args, 1, -1, 1);
  drive.steer = InRange(args, 2, -1, 1);
  drive.brake = InRange(args, 3, 0, 1);
  Car(context).scriptedInput = drive;
}

// `car gap front|rear PATH METRES`: square on to the face of PATH's box that faces the
// car most, in the middle of it, that end of the car METRES from it.
void Gap(const Arguments& args, ScenarioContext& context) {
  args.Expect(4);
  const std::string& end = args.Text(1);
  if (end != "front" && end != "rear") args.Fail("say front or rear");
  const engine::SceneObject& object = context.Resolve(args.Text(2));
  const auto* box = object.GetComponent<engine::BoxCollider>();
  if (!box) throw ScriptError(Quote(object.Path()) + " has no box collider");
  const float gap = args.Float(3);
  if (gap < 0) args.Fail("a gap cannot be negative");
  vehicle::CarController& car = Car(context);
  auto* body = car.GetComponent<engine::Rigidbody>();
  const auto* shell = car.GetComponent<engine::BoxCollider>();
  if (!body || !shell) throw ScriptError(Quote(car.Object().Path()) + " has no body or shell");

  const engine::Transform& frame = object.GetTransform();
  const engine::Vec3 centre = frame.TransformPoint(box->center);
  // The box size is in the object's own units; its scale turns it into half extents in metres.
  const engine::Vec3 half = box->size * frame.LocalScale() * 0.5f;
  const engine::Vec3 toCar = car.GetTransform().Position() - centre;
  const float alongX = glm::dot(toCar, frame.Right()), alongZ = glm::dot(toCar, frame.Forward());
  // Dividing by the half extents compares the offsets in proportion to the box. With halves of 1
  // and 4 and a car 2 along x and 5 along z, 2 beats 1.25, so the x face is chosen although the z
  // offset is longer.
  const bool xFace = std::abs(alongX) / half.x > std::abs(alongZ) / half.z;
  engine::Vec3 out = xFace ? frame.Right() * (alongX < 0 ? -1.0f : 1.0f)
                           : frame.Forward() * (alongZ < 0 ? -1.0f : 1.0f);
  // Dropping the vertical part keeps the car level beside a tilted box, and normalizing again
  // keeps the distance below in metres.
  out = glm::normalize(engine::Vec3(out.x, 0, out.z));
  const bool front = end == "front";
  // Distance from the car's origin to the chosen end, positive for both. A shell centred at 0.1
  // and 4.2 long gives 2.2 to the front and 2.0 to the rear.
  const float bumper =
      front ? shell->center.z + shell->size.z / 2 : -(shell->center.z - shell->size.z / 2);
  // Measured from the box centre: a half extent of 1, a gap of 0.5 and a front end at 2.2 put the
  // car's origin 3.7 m out.
  const engine::Vec3 at = centre + out * ((xFace ? half.x : half.z) + gap + bumper);
  const engine::Vec3 facing = front ? -out : out;
  // With x as the first operand, yaw 0 faces +z and a facing of +x gives 90 degrees.
  const float yaw = glm::degrees(std::atan2(facing.x, facing.z));
  body->PlaceAtRest({at.x, 0, at.z}, engine::QuatFromEuler({0, yaw, 0}));
}

void CarCommand(const Arguments& args, ScenarioContext& context) {
  if (args.Size() == 0) args.Fail("say `place`, `drive` or `gap`");
  const std::string& what = args.Text(0);
  if (what == "place") return Place(args, context);
  if (what == "drive") return Drive(args, context);
  if (what == "gap") return Gap(args, context);
  args.Fail("unknown car command " + Quote(what) + "; say `place`, `drive` or `gap`");
}

void Upright(const Arguments& args, ScenarioContext& context) {
  args.Expect(0);
  const vehicle::CarController& car = Car(context);
  // The vertical part of the unit up vector is the cosine of the tilt; the clamp keeps rounding
  // from taking `acos` outside its domain.
  const float up = std::clamp(car.GetTransform().Up().y, -1.0f, 1.0f);
  const float tilt = glm::degrees(std::acos(up));
  // The unrounded tilt decides, so 30.4 degrees fails although the message shows 30.
  context.Check(tilt <= kUprightDegrees,
                "the car upright (tilted at most " + NumberText(kUprightDegrees) + " degrees)",
                "tilted " + NumberText(std::round(tilt)) + " degrees");
}

void Speed(const Arguments& args, ScenarioContext& context) {
  args.Expect(2);
  const double low = args.Number(0), high = args.Number(1);
  // A reversed range could never pass, so it is reported as a mistake in the script rather than as
  // a wrong speed.
  if (low > high) args.Fail("MIN is above MAX");
  const double speed = Car(context).Speed();
  context.Check(speed >= low && speed <= high,
                "car speed " + NumberText(low) + ".." + NumberText(high) + " km/h",
                NumberText(std::round(speed * 10) / 10) + " km/h");
}

}  // namespace

void RegisterCarCommands() {
  RegisterScenarioCommand(
      "car",
      "car place X Z YAW [ROLL] | car drive THROTTLE STEER BRAKE | car gap front|rear PATH METRES",
      CarCommand);
  RegisterScenarioCheck("car-upright", "expect car-upright", Upright);
  RegisterScenarioCheck("car-speed", "expect car-speed MIN MAX", Speed);
}

}  // namespace app::scenario
