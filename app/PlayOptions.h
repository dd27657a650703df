#pragma once
// What `parking-game play` was asked for, handed to the window.
#include <functional>
#include <optional>
#include <string>

#include "app/ScreenSize.h"

namespace app {

struct PlayOptions {
  std::optional<std::string> store;  // --store; else the usual place (ResolveSaveFile)
  std::string probeUrl;              // --probe-url; empty: the game's default
  ScreenSize size;                   // --size: the window's starting size
  std::optional<double> quitAfter = std::nullopt;    // --quit-after SECONDS: closes itself
  std::optional<int> controlType = std::nullopt;     // --controls: the driving scheme's number
  bool showFps = false;                              // --show-fps: frame rate in a corner
  bool mute = false;                                 // --mute: starts silent (M toggles)
  std::optional<std::string> record = std::nullopt;  // --record FILE: the session as a script
  // Called in every frame before the window's events are read, on the game's thread: a
  // window test pushes SDL events here (SDL_PushEvent) and looks at the game.
  std::function<void()> beforeFrame = nullptr;
};

}  // namespace app
