/*
 * Picks the path of the preferences file by trying its sources in a fixed order and returning at
 * the first usable one; it only builds a path and never touches the disk.
 */
#include "engine/prefs/StorePath.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

std::optional<std::string> Environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  // Copied, because a later change to the environment may invalidate the pointer getenv returned.
  return std::string(value);
}

}  // namespace

std::filesystem::path ResolveStorePath(const std::optional<std::string>& given,
                                       const StoreLocation& location) {
  if (given && !given->empty()) return *given;
  if (auto store = Environment(location.variable)) return *store;
  // The folder has to be relative: joining with / drops the left side when the right side is
  // absolute.
  const std::filesystem::path inDataHome = std::filesystem::path(location.folder) / "prefs.db";
  if (auto dataHome = Environment("XDG_DATA_HOME");
      dataHome && std::filesystem::path(*dataHome).is_absolute()) {
    return std::filesystem::path(*dataHome) / inDataHome;
  }
  if (auto home = Environment("HOME")) {
    return std::filesystem::path(*home) / ".local" / "share" / inDataHome;
  }
  throw std::runtime_error("cannot tell where to keep preferences: set " + location.variable +
                           ", XDG_DATA_HOME or HOME");
}

}  // namespace engine
