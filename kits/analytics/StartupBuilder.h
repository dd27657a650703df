#pragma once
// Starts the analytics SDK: options first, then Build with the application key.
//
//   analyticskit::StartupBuilder().WithLogging(true).Build(key);
#include <string_view>

#include "kits/analytics/StartOptions.h"

namespace analyticskit {

class StartupBuilder {
 public:
  StartupBuilder& WithCrashReporting(bool enabled);
  StartupBuilder& WithLogging(bool enabled);
  StartupBuilder& WithLogLevel(LogLevel level);
  StartupBuilder& WithMessaging(bool enabled);

  // Starts the SDK with the options applied so far; a later Build starts it again with
  // its own options. A key that is not an application key leaves the SDK as it was and
  // returns false, with a warning in the engine log.
  bool Build(std::string_view applicationKey);

 private:
  StartOptions options_;
};

// What the provider issues: 20 upper-case letters and digits.
bool IsApplicationKey(std::string_view key);

}  // namespace analyticskit
