#pragma once
// A fault of the script itself (unknown command, bad argument, bad PATH): the run stops at
// once with exit status 2. `line` is set when the fault is found before the line runs.
#include <stdexcept>
#include <string>

namespace app::scenario {

struct ScriptError : std::runtime_error {
  explicit ScriptError(const std::string& message, int line = 0)
      : std::runtime_error(message), line(line) {}
  int line;
};

}  // namespace app::scenario
