/*
 * Two checks judge the camera's pose and the reversing guide lines by geometry taken from the
 * active scene. Each first validates its words, then finds the player's car and the part it needs,
 * and reports what it measured as text. A scene that lacks a needed part throws a ScriptError
 * instead of failing the check, so a broken setup is told apart from a broken rule.
 */
#include "app/scenario/AssistChecks.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "kits/vehicle/CameraView.h"
#include "kits/vehicle/GuideLines.h"
#include "kits/vehicle/PlayerCar.h"

namespace app::scenario {
namespace {

using engine::Vec3;

// The rules of each view, as the player sees them.
constexpr float kTopLowest = 8;      // metres above the car
constexpr float kTopMostTilt = 15;   // degrees from straight down
constexpr float kRearMostOff = 30;   // degrees from the car's backward direction
constexpr float kRearHighest = 2;    // metres above the car's origin
constexpr float kRearReach = 0.5f;   // metres from the rear bumper, in or out
constexpr float kChaseBehind = 2;    // metres behind the car at least
constexpr float kBendMetres = 0.1f;  // a guide line's end this far aside bends

const vehicle::CarController& Car(const ScenarioContext& context) {
  if (auto* car = vehicle::FindPlayerCar(context.ActiveScene())) return *car;
  throw ScriptError("the scene has no player's car");
}

// Neither vector may have zero length, since normalizing it would give NaN.
float DegreesApart(Vec3 a, Vec3 b) {
  // Rounding can push the cosine of two parallel vectors just past 1, where `acos` returns NaN,
  // hence the clamp.
  const float cosine = std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

// Rounds to two decimals for messages only, so 1.23456 reads 1.23; the rules compare the unrounded
// values.
std::string Fixed(float value) {
  return NumberText(std::round(static_cast<double>(value) * 100) / 100);
}

// Whether the four corners of the ground around the car that the top view keeps lie on
// the screen, and the car's nose points up it.
std::string TopViewFault(const engine::Camera& camera, const engine::Transform& car) {
  const Vec3 centre = car.Position();
  // Both axes are flattened to the horizontal, so a car pitched or rolled on a slope still spans a
  // level rectangle at the height of its origin.
  const Vec3 right = glm::normalize(Vec3(car.Right().x, 0, car.Right().z));
  const Vec3 forward = glm::normalize(Vec3(car.Forward().x, 0, car.Forward().z));
  for (const float across : {-1.0f, 1.0f})
    for (const float along : {-1.0f, 1.0f}) {
      const Vec3 corner = centre + right * (across * vehicle::kTopViewWidth / 2) +
                          forward * (along * vehicle::kTopViewLength / 2);
      const Vec3 seen = camera.WorldToViewport(corner);
      // The sign of z is tested as well as x and y, because a point behind the camera can still
      // project to coordinates between 0 and 1.
      if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1)
        return "the ground corner " + VectorText(corner) + " off the screen, at " +
               VectorText(seen);
    }
  const Vec3 middle = camera.WorldToViewport(centre),
             nose = camera.WorldToViewport(centre + forward);
  // Viewport y grows upward, and the nose is a point one metre ahead of the centre. A step of 0.10
  // up and 0.04 aside passes; equal steps fail.
  const float upward = nose.y - middle.y, sideways = std::abs(nose.x - middle.x);
  if (upward <= sideways) return "the car's nose not towards the top of the screen";
  return "";
}

// An empty `fault` means the pose passes. The tests for a view form an else-if chain, so only the
// first broken rule is reported.
void CameraView(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  const auto view = vehicle::CameraViewNamed(args.Text(0));
  if (!view) args.Fail("say chase, top or rear");
  engine::Camera* camera = engine::Camera::Main(context.ActiveScene());
  if (!camera) throw ScriptError("the scene has no camera");
  const engine::Transform& car = Car(context).GetTransform();
  const engine::Transform& eye = camera->GetTransform();
  const Vec3 offset = eye.Position() - car.Position();
  // Signed distance along the car's nose direction: negative when the camera is behind the car's
  // origin.
  const float along = glm::dot(offset, car.Forward());
  const float above = offset.y;
  std::string fault;
  switch (*view) {
    case vehicle::CameraView::Top: {
      const float tilt = DegreesApart(eye.Forward(), {0, -1, 0});
      if (above < kTopLowest)
        fault = Fixed(above) + " m above the car";
      else if (tilt > kTopMostTilt)
        fault = "looking " + Fixed(tilt) + " degrees off straight down";
      else
        fault = TopViewFault(*camera, car);
      break;
    }
    case vehicle::CameraView::Rear: {
      const auto* shell = Car(context).GetComponent<engine::BoxCollider>();
      // The rear face of the car's box, along the same axis as `along`. With a centre at 0.1 and a
      // length of 4.2 it lies at 0.1 - 2.1 = -2.0, so a camera at -1.8 is 0.2 m off and within
      // reach. Without a box the origin stands in for the bumper.
      const float bumper = shell ? shell->center.z - shell->size.z / 2 : 0;
      const float off = DegreesApart(eye.Forward(), -car.Forward());
      if (off > kRearMostOff)
        fault = "looking " + Fixed(off) + " degrees off the car's backward direction";
      else if (std::abs(along - bumper) > kRearReach)
        fault = Fixed(along - bumper) + " m along the car from its rear bumper";
      else if (above > kRearHighest)
        fault = Fixed(above) + " m above the car";
      break;
    }
    case vehicle::CameraView::Chase:
      // `along` is negative behind the car, so -5 passes and -1.5 fails; the message flips the
      // sign to give metres behind.
      if (along > -kChaseBehind || above <= 0)
        fault = Fixed(-along) + " m behind and " + Fixed(above) + " m above the car";
      else if (DegreesApart(eye.Forward(), car.Forward()) > 60)
        fault = "not looking the car's way";
      break;
  }
  context.Check(fault.empty(), "the " + args.Text(0) + " view's camera pose",
                fault + " (camera at " + VectorText(eye.Position()) + ")");
}

// Where the line's end lies beside where a straight line would end, in the car's space.
std::string Bend(const vehicle::GuideLines& lines, const engine::Transform& car) {
  // Only the left line is measured, and it must hold at least one point for `front` and `back`.
  const auto& path = lines.Path().left;
  const Vec3 start = path.front(), end = path.back();
  // The lines run backward from the car, so the straight reference goes against Forward(), as far
  // as the line's ends lie apart. With the car facing +z and +x to its right, a line from (-0.8,
  // 0, -2) to (-0.5, 0, -5) ends 0.3 m towards +x and counts as a bend to the right.
  const Vec3 straightEnd = start - car.Forward() * glm::length(end - start);
  const float aside = glm::dot(end - straightEnd, car.Right());
  if (aside > kBendMetres) return "right";
  if (aside < -kBendMetres) return "left";
  return "straight";
}

void GuideLinesCheck(const Arguments& args, ScenarioContext& context) {
  args.Expect(1, 2);
  const std::string& shown = args.Text(0);
  // All words are checked before the scene is looked at, so a misspelt line gives a usage error
  // even in a scene without a car.
  if (shown != "shown" && shown != "hidden") args.Fail("say shown or hidden");
  if (shown == "hidden" && args.Size() > 1) args.Fail("hidden lines have no bend");
  const std::string bend = args.Size() > 1 ? args.Text(1) : "";
  if (!bend.empty() && bend != "straight" && bend != "left" && bend != "right")
    args.Fail("say straight, left or right");
  const vehicle::CarController& car = Car(context);
  const auto* lines = car.Object().GetComponentInChildren<vehicle::GuideLines>();
  if (!lines) throw ScriptError("the player's car has no GuideLines");
  // Hidden lines are settled here, before Bend() reads their path.
  if (!lines->Shown()) {
    context.Check(shown == "hidden", "guide lines " + shown + (bend.empty() ? "" : " " + bend),
                  "hidden");
    return;
  }
  const std::string actual = Bend(*lines, car.GetTransform());
  // Reached only with the lines on screen, so an expected `hidden` fails here. With no bend given,
  // any bend passes.
  context.Check(shown == "shown" && (bend.empty() || bend == actual),
                "guide lines " + shown + (bend.empty() ? "" : " " + bend),
                "shown " + actual + " (steering " + Fixed(lines->SteerDegrees()) + " degrees)");
}

}  // namespace

void RegisterAssistChecks() {
  RegisterScenarioCheck("camera-view", "expect camera-view chase|top|rear", CameraView);
  RegisterScenarioCheck("guide-lines", "expect guide-lines hidden|shown [straight|left|right]",
                        GuideLinesCheck);
}

}  // namespace app::scenario
