/*
 * Finds the save file's path from the option or the surroundings, and adds to a failure's message
 * that --store can name one.
 */
#include "app/SaveFile.h"

#include <stdexcept>

#include "engine/prefs/StorePath.h"

namespace app {

std::filesystem::path ResolveSaveFile(const std::optional<std::string>& storeOption) {
  const engine::StoreLocation location{.variable = "PARKING_GAME_STORE", .folder = "parking-game"};
  try {
    return engine::ResolveStorePath(storeOption, location);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string(error.what()) + ", or give --store PATH");
  }
}

}  // namespace app
