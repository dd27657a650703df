#pragma once
// A float in its general text form: up to seven significant digits, and a whole number
// without a decimal part ("1", "1.5", "0.25").
#include <string>

namespace Korvane {

std::string GeneralFloatText(float value);

}  // namespace Korvane
