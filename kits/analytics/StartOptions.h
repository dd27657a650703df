#pragma once
// The options the analytics SDK is started with, and the order in which they were applied.
#include <string>
#include <string_view>
#include <vector>

namespace analyticskit {

// From the fewest messages to the most.
enum class LogLevel { Error, Warning, Info, Debug, Verbose };
std::string_view ToString(LogLevel level);

struct StartOptions {
  bool crashReporting = false;
  bool logging = false;
  LogLevel logLevel = LogLevel::Warning;
  bool messaging = false;
  // Each option as it was applied, "logLevel=verbose", oldest first.
  std::vector<std::string> applied;
};

}  // namespace analyticskit
