#pragma once
// The window front-end behind `parking-game play`: opens the save store through a
// GameSession, shows the game's first scene and runs frames on the real clock until the
// window closes. Returns the program's exit status.
#include "app/PlayOptions.h"

namespace app {

int RunWindow(const PlayOptions& options);

}  // namespace app
