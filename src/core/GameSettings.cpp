/*
 * Holds the one settings object that the whole program shares.
 */
#include "src/core/GameSettings.h"

namespace Korvane {

GameSettings& GameSettings::Current() {
  // Built on the first call and kept until the program exits, so a returned reference stays valid
  // between scenes.
  static GameSettings settings;
  return settings;
}

}  // namespace Korvane
