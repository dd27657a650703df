/*
 * Reads a script's optional tolerance and compares colours and positions with it, the bound itself
 * counting as near.
 */
#include "app/scenario/Tolerance.h"

#include <cmath>

#include "app/scenario/ScriptText.h"

namespace app::scenario {

double ReadTolerance(const Arguments& args, std::size_t index, double fallback) {
  if (args.Size() <= index) return fallback;
  const double tolerance = args.Number(index);
  // Zero passes, and then asks for exact equality.
  if (tolerance < 0) args.Fail("a tolerance cannot be negative");
  return tolerance;
}

std::string Within(double tolerance) {
  return " (within " + NumberText(tolerance) + ")";
}

bool Near(const engine::Color& actual, const engine::Color& expected, double tolerance) {
  const auto near = [tolerance](float a, float b) { return std::abs(a - b) <= tolerance; };
  return near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
         near(actual.a, expected.a);
}

bool Near(const engine::Vec3& actual, const engine::Vec3& expected, double tolerance) {
  // Written as a negated `<=` so that a NaN axis fails; a plain `>` would be false for NaN and let
  // it pass as near.
  for (int axis = 0; axis < 3; ++axis)
    if (!(std::abs(actual[axis] - expected[axis]) <= tolerance)) return false;
  return true;
}

}  // namespace app::scenario
