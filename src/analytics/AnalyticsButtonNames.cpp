/*
 * Turns a button value into the text that analytics reports for it.
 */
#include "src/analytics/AnalyticsButtonNames.h"

namespace Korvane::Analytics {

std::string NameOf(SingleEventButtons button) {
  switch (button) {
    case SingleEventButtons::Drive:
      return "Drive";
    case SingleEventButtons::Customization:
      return "Customization";
    case SingleEventButtons::Upgrade:
      return "Upgrade";
    case SingleEventButtons::Levels:
      return "Levels";
    case SingleEventButtons::FreeMode:
      return "FreeMode";
    case SingleEventButtons::FirstLevel:
      return "FirstLevel";
  }
  // Reached only by a value outside the enumeration, so 6 gives "6". Without a default label,
  // compilers can warn about an unhandled button.
  return std::to_string(static_cast<int>(button));
}

}  // namespace Korvane::Analytics
