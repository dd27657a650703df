#pragma once
// The names analytics reports the buttons under: the enumeration values' own names.
#include <string>

#include "src/core/AnalyticsButtons.h"

namespace Korvane::Analytics {

// "Drive" for SingleEventButtons::Drive; a value outside the enumeration gives its number.
std::string NameOf(SingleEventButtons button);

}  // namespace Korvane::Analytics
