#pragma once
// How the checks that compare numbers allow for rounding: one reading of the optional
// TOLERANCE word, one way of saying it in a message, one comparison per kind of value.
#include <cstddef>
#include <string>

#include "app/scenario/Arguments.h"
#include "engine/Color.h"
#include "engine/Transform.h"

namespace app::scenario {

// Finer than one step of an 8-bit channel, coarse enough for 0.3 written as a float.
inline constexpr double kColourTolerance = 0.001;
inline constexpr double kPositionTolerance = 0.001;

// The TOLERANCE at argument `index` when the line has it, else `fallback`; a negative one
// is a fault of the script.
double ReadTolerance(const Arguments& args, std::size_t index, double fallback);

// " (within 0.001)": what a check's message adds to the expected value.
std::string Within(double tolerance);

// Every channel, or every axis, within the tolerance.
bool Near(const engine::Color& actual, const engine::Color& expected, double tolerance);
bool Near(const engine::Vec3& actual, const engine::Vec3& expected, double tolerance);

}  // namespace app::scenario
