#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the preferences file lives: the --store option if given, else $PARKING_GAME_STORE,
// else $XDG_DATA_HOME/parking-game/prefs.db, else $HOME/.local/share/parking-game/prefs.db.
// Empty values count as unset, and a relative XDG_DATA_HOME is ignored as the XDG rules ask.
// Throws std::runtime_error when none of them gives a place.
std::filesystem::path ResolveStorePath(const std::optional<std::string>& cliOption);

}  // namespace engine
