#pragma once
// A saved preference with its type, as far as engine::Preferences tells: a value read
// with its own type ignores the fallback, one read with another type returns it.
#include <optional>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace app::scenario {

std::optional<engine::PrefValue> StoredPreference(std::string_view key);

}  // namespace app::scenario
