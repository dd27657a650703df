/*
 * Gathers start options through chained calls and hands them to Analytics::Start once the key has
 * passed a format check. Each With call both sets a field and appends to the applied list. An
 * option given twice therefore keeps its last value in the field but has two entries in the list.
 */
#include "kits/analytics/StartupBuilder.h"

#include <string>

#include "engine/Log.h"
#include "kits/analytics/Analytics.h"

namespace analyticskit {
namespace {

std::string OnOff(bool enabled) {
  return enabled ? "true" : "false";
}

}  // namespace

StartupBuilder& StartupBuilder::WithCrashReporting(bool enabled) {
  options_.crashReporting = enabled;
  options_.applied.push_back("crashReporting=" + OnOff(enabled));
  return *this;
}

StartupBuilder& StartupBuilder::WithLogging(bool enabled) {
  options_.logging = enabled;
  options_.applied.push_back("logging=" + OnOff(enabled));
  return *this;
}

StartupBuilder& StartupBuilder::WithLogLevel(LogLevel level) {
  options_.logLevel = level;
  options_.applied.push_back("logLevel=" + std::string(ToString(level)));
  return *this;
}

StartupBuilder& StartupBuilder::WithMessaging(bool enabled) {
  options_.messaging = enabled;
  options_.applied.push_back("messaging=" + OnOff(enabled));
  return *this;
}

bool StartupBuilder::Build(std::string_view applicationKey) {
  if (!IsApplicationKey(applicationKey)) {
    engine::Log::Warning(
        "analyticskit: not started: the application key must be 20 upper-case letters and "
        "digits, as the provider issued it");
    return false;
  }
  // The builder keeps its options, so a second Build on it passes the earlier applied entries
  // again.
  Analytics::Start(options_);
  return true;
}

bool IsApplicationKey(std::string_view key) {
  // An empty key already fails here.
  if (key.size() != 20) return false;
  for (const char c : key)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace analyticskit
