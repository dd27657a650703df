#pragma once
// Values the program takes from its command line for the game code that needs them: the
// connectivity probe's address and the analytics queue file. Set once at start-up, before
// the first scene; read on the main thread.
#include <string>

namespace Korvane {

struct GameSettings {
  // Empty: the probe's own default address.
  std::string probeUrl;
  // Empty: the analytics kit's own default file.
  std::string analyticsFile;

  static GameSettings& Current();
};

}  // namespace Korvane
