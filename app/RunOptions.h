#pragma once
// What `parking-game run SCRIPT` was asked for.
#include <optional>
#include <string>

#include "app/ScreenSize.h"

namespace app {

struct RunOptions {
  std::string script;
  float step = 1.0f / 60.0f;         // --step: seconds of game time per frame
  ScreenSize size;                   // --size: the virtual screen
  std::optional<std::string> store;  // --store; else a new store in a temporary folder
  std::optional<std::string> log;    // --log: every engine log line
  std::optional<std::string> scene;  // --scene; else the game's first scene
  // --probe-url. Without one the run is offline: every web request, the probe's too, fails
  // at once, so nothing leaves the machine and the probe reports no connection, the same on
  // every machine (and the HTTP library is never loaded).
  std::optional<std::string> probeUrl;
  std::optional<std::string> analyticsFile;  // --analytics; else in the temporary folder
};

}  // namespace app
