#pragma once
// `parking-game run SCRIPT`: plays a scenario headless at a fixed step and returns the
// exit status (0 every check passed, 1 a check failed or the engine reported an error,
// 2 a fault of the script or of the set-up). print and dump go to `out`, the rest to `err`.
#include <ostream>

#include "app/RunOptions.h"

namespace app {

int RunScenario(const RunOptions& options, std::ostream& out, std::ostream& err);

// `parking-game run --list-commands`: every form of every command and check, one a line.
int ListScenarioCommands(std::ostream& out);

}  // namespace app
