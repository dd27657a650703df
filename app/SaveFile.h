#pragma once
// The game's save file: `play --store PATH` or `prefs --store PATH`, else
// $PARKING_GAME_STORE, else parking-game/prefs.db in the user's data folder.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Throws std::runtime_error, saying what to give, when nothing names a place.
std::filesystem::path ResolveSaveFile(const std::optional<std::string>& storeOption);

}  // namespace app
