#pragma once
// Values the program takes from its command line for the game code that needs them: the
// connectivity probe's address, the analytics queue file and the driving controls. Set once at
// start-up, before the first scene; read on the main thread.
#include <optional>
#include <string>

namespace Korvane {

struct GameSettings {
  // Empty: the probe's own default address.
  std::string probeUrl;
  // Empty: the analytics kit's own default file.
  std::string analyticsFile;
  // The number of a driving control scheme (Game::CustomMobileInputType) that replaces the
  // driving scene's own; none: the scene's.
  std::optional<int> controlType = std::nullopt;

  static GameSettings& Current();
};

}  // namespace Korvane
