#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where a program keeps its preferences file unless told otherwise: the environment
// variable that names the file, and the program's own folder under the user's data folder.
struct StoreLocation {
  std::string variable;  // such as "MY_GAME_STORE"
  std::string folder;    // such as "my-game": $XDG_DATA_HOME/my-game/prefs.db
};

// Where the preferences file lives: `given` if there is one, else $<variable>, else
// $XDG_DATA_HOME/<folder>/prefs.db, else $HOME/.local/share/<folder>/prefs.db. Empty values
// count as unset, and a relative XDG_DATA_HOME is ignored as the XDG rules ask. Throws
// std::runtime_error when none of them gives a place.
std::filesystem::path ResolveStorePath(const std::optional<std::string>& given,
                                       const StoreLocation& location);

}  // namespace engine
