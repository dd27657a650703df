#pragma once
// The command line of `parking-game`: the commands play, run and prefs, each with --help.
// Returns the exit status; usage errors give 2.
#include <ostream>

namespace app {

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
