#include "app/scenario/StoredPreference.h"

#include "engine/Preferences.h"

namespace app::scenario {

std::optional<engine::PrefValue> StoredPreference(std::string_view key) {
  using engine::Preferences;
  // Read with the type it was saved with, so a check never looks like a wrong-type read.
  const auto type = Preferences::TypeOf(key);
  if (!type) return std::nullopt;
  switch (*type) {
    case engine::PrefType::Int:
      return Preferences::GetInt(key);
    case engine::PrefType::Float:
      return Preferences::GetFloat(key);
    case engine::PrefType::Text:
      break;
  }
  return Preferences::GetText(key);
}

}  // namespace app::scenario
