#include "engine/services/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace engine {

std::string StartSystemBrowser(const std::string& address) {
  std::string argument = address;
  char program[] = "xdg-open";
  char* arguments[] = {program, argument.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program, nullptr, nullptr, arguments, environ);
      error != 0) {
    return std::string("could not start xdg-open: ") + std::strerror(error);
  }
  // Reaped in the background so the game never waits for the browser and leaves no zombie.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return {};
}

}  // namespace engine
