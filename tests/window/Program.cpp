/*
 * Starts programs with posix_spawnp, each leading a process group of its own, and follows them by
 * polling. The constructor sends the child's output to a file in the object's temporary folder,
 * which Output can read at any time. Status collects the exit once and keeps it; Wait and the
 * destructor rest on it and signal the whole group. RunProgram and VirtualScreen are built on the
 * same class.
 */
#include "window/Program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace test {
namespace {

std::string OutputFile(const app::TempFolder& folder) {
  return (folder.Path() / "output.txt").string();
}

// A signal's number is added to 128, as shells do: SIGTERM, 15, gives 143.
int StatusOf(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

}  // namespace

std::string GameProgram() {
  const char* program = std::getenv("PARKING_GAME_BIN");
  return program ? program : "";
}

bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "";
  // The `<=` also looks at an empty last entry. For "/bin:/usr/bin", 13 characters, start goes 0,
  // 5, 14 and the loop ends.
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::path(folders.substr(start, end - start)) / name,
                                ignored))
      return true;
    start = end + 1;
  }
  return false;
}

BackgroundProgram::BackgroundProgram(const std::vector<std::string>& arguments,
                                     const std::vector<std::string>& changes) {
  const std::string outputFile = OutputFile(folder_);
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string name = nameOf(*variable);
    const bool changed =
        std::any_of(changes.begin(), changes.end(),
                    [&](const std::string& change) { return nameOf(change) == name; });
    // An inherited variable that is changed is dropped here, so that its name does not appear
    // twice.
    if (!changed) environment.push_back(*variable);
  }
  for (const auto& change : changes)
    if (change.find('=') != std::string::npos) environment.push_back(change);
  // Pointers are taken only once `environment` is complete, as growing it could move the strings.
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Actions run in order: standard output must already be the file when standard error is made a
  // copy of it.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Its own process group, so a program past the limit is stopped with all it started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Group 0 means a group numbered like the child's pid, which is why kill is given -pid_ below.
  posix_spawnattr_setpgroup(&attributes, 0);
  const int spawned = posix_spawnp(&pid_, argv[0], &files, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) throw std::runtime_error("cannot start " + arguments.front());
}

BackgroundProgram::~BackgroundProgram() {
  // An ended child has been collected, and its number may belong to another process by now.
  if (Status()) return;
  // A server killed outright leaves its lock and socket files behind.
  kill(-pid_, SIGTERM);
  Wait(std::chrono::seconds(2));
}

std::string BackgroundProgram::Output() const {
  std::ifstream output(OutputFile(folder_));
  return {std::istreambuf_iterator<char>(output), std::istreambuf_iterator<char>()};
}

std::optional<int> BackgroundProgram::Status() {
  int status = 0;
  // A child can be collected only once, so the result is kept; until it ends, waitpid returns 0
  // here.
  if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) status_ = StatusOf(status);
  return status_;
}

Finished BackgroundProgram::Wait(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!Status()) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid_, SIGKILL);
      int ignored = 0;
      // Blocks until the killed child is collected, so it does not stay a zombie.
      waitpid(pid_, &ignored, 0);
      status_ = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return {*status_, Output()};
}

Finished RunProgram(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& changes, std::chrono::milliseconds limit) {
  // The temporary lives to the end of this expression, so the output is read before its folder
  // goes.
  return BackgroundProgram(arguments, changes).Wait(limit);
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

VirtualScreen::VirtualScreen()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, {}) {}

std::string VirtualScreen::WaitForDisplay(std::chrono::milliseconds limit) {
  std::string display;
  WaitUntil(
      [&] {
        std::istringstream lines(server_.Output());
        // Standard error is in the same output, so only a line of digits alone counts: "99" gives
        // ":99".
        for (std::string line; std::getline(lines, line);)
          if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
            display = ":" + line;
        // A server that ended early stops the wait, leaving the name empty.
        return !display.empty() || server_.Status().has_value();
      },
      limit);
  return display;
}

}  // namespace test
