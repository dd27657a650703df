/*
 * Checks an object's material colour, local position and rotation against the numbers in a script
 * line. The two vector checks share one body and differ in how they read the object, how they
 * measure distance on an axis and which tolerance they fall back on. A missing component or
 * material throws ScriptError, while a value that differs is reported through context.Check
 * together with the actual one.
 */
#include "app/scenario/LookChecks.h"

#include <cmath>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"
#include "app/scenario/Tolerance.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Projector.h"

namespace app::scenario {
namespace {

constexpr double kDegreesTolerance = 0.01;

void Material(const Arguments& args, ScenarioContext& context) {
  args.Expect(6, 7);
  const engine::SceneObject& object = context.Resolve(args.Text(0));
  const long index = args.Count(1);
  const engine::Color expected{args.Float(2), args.Float(3), args.Float(4), args.Float(5)};
  const double tolerance = ReadTolerance(args, 6, kColourTolerance);
  // Stays null when the index names no material, which is reported below with the count.
  const engine::Material* material = nullptr;
  std::size_t count = 0;
  // A mesh renderer is taken before a projector, so on an object with both the projector's
  // material is not reached.
  if (const auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
    count = renderer->materials.size();
    // A negative index would turn into a huge unsigned number here and fail the comparison, so it
    // cannot read before the start of the list.
    if (static_cast<std::size_t>(index) < count) material = &renderer->materials[index];
  } else if (const auto* projector = object.GetComponent<engine::Projector>()) {
    count = 1;
    if (index == 0) material = &projector->material;
  } else {
    throw ScriptError(Quote(object.Path()) + " has no mesh renderer or projector");
  }
  if (!material)
    throw ScriptError(Quote(object.Path()) + " has " + std::to_string(count) +
                      " material(s); there is no material " + std::to_string(index));
  const engine::Color& actual = material->color;
  context.Check(Near(actual, expected, tolerance),
                "material " + std::to_string(index) + " of " + Quote(object.Path()) + " " +
                    ColourText(expected) + Within(tolerance),
                ColourText(actual));
}

// How far apart two angles are around the circle, 0..180 degrees.
double AngleApart(double a, double b) {
  // The remainder drops whole turns and the minimum takes the shorter way round: 359.995 and 0.001
  // differ by 359.994, which gives 0.006, and 725 against 0 gives 5.
  const double apart = std::fmod(std::abs(a - b), 360.0);
  return std::min(apart, 360.0 - apart);
}

// Has the signature of AngleApart so that VectorCheck can take either one.
double Apart(double a, double b) {
  return std::abs(a - b);
}

// PATH X Y Z [TOLERANCE]: each axis of what `read` gives within the tolerance.
void VectorCheck(const Arguments& args, ScenarioContext& context, const std::string& what,
                 engine::Vec3 (*read)(const engine::SceneObject&), double (*apart)(double, double),
                 double fallback) {
  args.Expect(4, 5);
  const engine::SceneObject& object = context.Resolve(args.Text(0));
  const engine::Vec3 expected{args.Number(1), args.Number(2), args.Number(3)};
  const double tolerance = ReadTolerance(args, 4, fallback);
  const engine::Vec3 actual = read(object);
  bool passed = true;
  // The axes are judged one by one, not by total distance: with a tolerance of 0.01, being off by
  // 0.009 on all three still passes.
  for (int axis = 0; axis < 3; ++axis)
    passed = passed && apart(actual[axis], expected[axis]) <= tolerance;
  context.Check(
      passed, what + " of " + Quote(object.Path()) + " " + VectorText(expected) + Within(tolerance),
      VectorText(actual));
}

void LocalPosition(const Arguments& args, ScenarioContext& context) {
  VectorCheck(
      args, context, "local position",
      [](const engine::SceneObject& object) { return object.GetTransform().LocalPosition(); },
      Apart, kPositionTolerance);
}

// Angles wrap, so 359.995 matches 0, but they are compared per axis. A script has to give the
// angles that EulerAngles returns: 0 180 180 does not match 180 0 0, although both are the same
// orientation.
void Rotation(const Arguments& args, ScenarioContext& context) {
  VectorCheck(
      args, context, "rotation in degrees",
      [](const engine::SceneObject& object) { return object.GetTransform().EulerAngles(); },
      AngleApart, kDegreesTolerance);
}

}  // namespace

void RegisterLookChecks() {
  RegisterScenarioCheck("material", "expect material PATH INDEX R G B A [TOLERANCE]", Material);
  RegisterScenarioCheck("local-position", "expect local-position PATH X Y Z [TOLERANCE]",
                        LocalPosition);
  RegisterScenarioCheck("rotation", "expect rotation PATH X Y Z [TOLERANCE]", Rotation);
}

}  // namespace app::scenario
