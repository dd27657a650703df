/*
 * Gives each log level the lower-case word that StartupBuilder writes into the applied list, or
 * "unknown" for a value outside the enum.
 */
#include "kits/analytics/StartOptions.h"

namespace analyticskit {

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Error:
      return "error";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Info:
      return "info";
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Verbose:
      return "verbose";
  }
  return "unknown";
}

}  // namespace analyticskit
