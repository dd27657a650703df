#pragma once
// SIGINT and SIGTERM ask `play` and `run` to stop: the frame in progress ends, the game is
// saved and closed, and the program exits with 128 + the signal's number (130, 143), as a
// shell reports a program the signal ended.
#include <optional>

namespace app {

// From here on the two signals are caught instead of ending the program.
void CatchStopSignals();
// The signal caught since CatchStopSignals, if any.
std::optional<int> StopSignal();
// The exit status for a run the signal stopped.
inline int StoppedStatus(int signal) {
  return 128 + signal;
}

}  // namespace app
