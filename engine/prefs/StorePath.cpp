#include "engine/prefs/StorePath.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

std::filesystem::path ResolveStorePath(const std::optional<std::string>& cliOption) {
  if (cliOption && !cliOption->empty()) return *cliOption;
  if (auto store = Environment("PARKING_GAME_STORE")) return *store;
  const std::filesystem::path inDataHome = std::filesystem::path("parking-game") / "prefs.db";
  if (auto dataHome = Environment("XDG_DATA_HOME");
      dataHome && std::filesystem::path(*dataHome).is_absolute()) {
    return std::filesystem::path(*dataHome) / inDataHome;
  }
  if (auto home = Environment("HOME")) {
    return std::filesystem::path(*home) / ".local" / "share" / inDataHome;
  }
  throw std::runtime_error(
      "cannot tell where to keep preferences: give --store PATH or set PARKING_GAME_STORE, "
      "XDG_DATA_HOME or HOME");
}

}  // namespace engine
