/*
 * Chooses the level folder, option before environment, and turns a fault in its files into a
 * printed line and false.
 */
#include "app/LevelsOption.h"

#include <cstdlib>

#include "content/city/CareerLevels.h"
#include "content/city/LevelFile.h"

namespace app {

bool UseLevels(const std::optional<std::string>& levelsOption, std::ostream& err) {
  std::optional<std::string> folder = levelsOption;
  std::string source = "--levels";
  if (!folder) {
    const char* variable = std::getenv("PARKING_GAME_LEVELS");
    // A variable that is set but empty counts as unset.
    if (variable && *variable) folder = variable;
    source = "$PARKING_GAME_LEVELS";
  }
  try {
    content::UseLevelFolder(folder);
    return true;
  } catch (const content::LevelFileError& error) {
    // The source is named only when a folder was in use.
    err << "error: " << (folder ? source + ": " : "") << error.what() << '\n';
    return false;
  }
}

}  // namespace app
