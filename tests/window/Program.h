#pragma once
// Runs another program, without a shell: to its end within a time limit, or in the
// background while the test goes on. Also what the window tests share about the game.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/TempFolder.h"

namespace test {

// A closed local port: the start-up probe fails at once and never leaves the machine.
inline constexpr const char* kClosedPort = "http://127.0.0.1:9/";
// SDL's video libraries (the session bus, the X libraries it loads) keep a few
// allocations of their own to the end of the process. In a sanitizer build that would fail
// every run that starts SDL, so those runs are not leak-checked; the renderer's own code
// is, in its unit tests.
// The sanitizers' own exit status stays as the asan test preset sets it.
inline constexpr const char* kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0:exitcode=86";

// The game's program, from PARKING_GAME_BIN; empty when that is not set.
std::string GameProgram();

// Whether a program of this name is in a folder on PATH.
bool OnPath(const std::string& name);

struct Finished {
  int status = -1;     // the exit status; -1 when it was stopped at the time limit
  std::string output;  // what it printed, standard output and error together
};

// A program running in its own process group, its output collected in a file that can be
// read while it runs. Still running when this goes away, it is asked to end (SIGTERM) with
// all it started, and killed if it has not within a moment.
class BackgroundProgram {
 public:
  // `arguments[0]` is looked up on PATH. The program gets this process's environment with
  // `changes`: "NAME=VALUE" sets a variable, a bare "NAME" leaves it out. Throws
  // std::runtime_error when it cannot be started.
  BackgroundProgram(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& changes);
  BackgroundProgram(const BackgroundProgram&) = delete;
  BackgroundProgram& operator=(const BackgroundProgram&) = delete;
  ~BackgroundProgram();

  pid_t Pid() const { return pid_; }
  // What it has printed so far.
  std::string Output() const;
  // Its exit status, once it has ended; does not wait.
  std::optional<int> Status();
  // Waits for its end; at `limit` it is killed, with status -1.
  Finished Wait(std::chrono::milliseconds limit);

 private:
  app::TempFolder folder_{"window-program-"};
  pid_t pid_ = 0;
  std::optional<int> status_;
};

// Waits until `done` holds, looking every tenth of a second; false at `limit`.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

// An X server of the test's own, of 1280 x 720 pixels. It picks a free display number
// itself and writes it to its standard output once it takes connections (-displayfd), so
// tests that run at the same time never share a display.
class VirtualScreen {
 public:
  VirtualScreen();
  // ":N" once the server is ready; empty when it did not come up within `limit`.
  std::string WaitForDisplay(std::chrono::milliseconds limit);
  std::string Output() const { return server_.Output(); }

 private:
  BackgroundProgram server_;
};

// Runs the program to its end (see BackgroundProgram), killing it at `limit`.
Finished RunProgram(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& changes, std::chrono::milliseconds limit);

}  // namespace test
