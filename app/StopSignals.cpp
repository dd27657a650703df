#include "app/StopSignals.h"

#include <signal.h>

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t caught = 0;

void OnStop(int signal) {
  caught = signal;
}

}  // namespace

void CatchStopSignals() {
  caught = 0;
  struct sigaction action {};
  action.sa_handler = OnStop;
  sigemptyset(&action.sa_mask);
  // Tools like timeout send the signal twice (to the program and to its group): a second
  // one only asks again.
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

std::optional<int> StopSignal() {
  const int signal = caught;
  if (signal == 0) return std::nullopt;
  return signal;
}

}  // namespace app
