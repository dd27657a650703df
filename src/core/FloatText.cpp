/*
 * Formats a float through snprintf, where %g drops trailing zeros.
 */
#include "src/core/FloatText.h"

#include <cstdio>

namespace Korvane {

std::string GeneralFloatText(float value) {
  // The longest finite results, such as "-1.234567e-38", take 13 characters and the terminator, so
  // 32 is enough.
  char digits[32];
  // From ten million up the text switches to an exponent: 10000000 gives "1e+07".
  std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(value));
  return digits;
}

}  // namespace Korvane
