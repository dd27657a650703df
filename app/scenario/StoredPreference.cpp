#include "app/scenario/StoredPreference.h"

#include <bit>
#include <cstdint>

#include "engine/Preferences.h"

namespace app::scenario {

std::optional<engine::PrefValue> StoredPreference(std::string_view key) {
  using engine::Preferences;
  if (!Preferences::HasKey(key)) return std::nullopt;
  if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1)) return Preferences::GetInt(key);
  // Compared bit for bit, so a stored NaN still counts as a float.
  const float low = Preferences::GetFloat(key, 0.0f), high = Preferences::GetFloat(key, 1.0f);
  if (std::bit_cast<std::uint32_t>(low) == std::bit_cast<std::uint32_t>(high)) return low;
  return Preferences::GetText(key);
}

}  // namespace app::scenario
