// The program under a file-size limit (`ulimit -f`): a write past it is an error the game
// reports, not a signal that kills it. Runs the program itself, since what a signal does
// is set for the whole process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "app/TempFolder.h"

namespace {

TEST(FileSizeLimit, SavingPastTheLimitIsAnErrorNotAKill) {
  const char* program = std::getenv("PARKING_GAME_BIN");
  ASSERT_NE(program, nullptr) << "PARKING_GAME_BIN names no program";
  const app::TempFolder folder("file-size-limit-");
  const std::string script = (folder.Path() / "save.scn").string();
  {
    // Every frame saves a key of its own, so the store's log grows past the limit.
    std::ofstream out(script);
    for (int frame = 0; frame < 100; ++frame)
      out << "pref set int Key" << frame << ' ' << frame << "\nframes 1\n";
  }
  const std::string store = (folder.Path() / "prefs.db").string();
  const std::string analytics = (folder.Path() / "analytics.jsonl").string();
  const std::string errors = (folder.Path() / "stderr.txt").string();

  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const rlimit limit{64 * 1024, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(100);
    signal(SIGXFSZ, SIG_DFL);  // as a shell leaves it
    if (!freopen(errors.c_str(), "w", stderr)) _exit(101);
    execl(program, program, "run", script.c_str(), "--store", store.c_str(), "--analytics",
          analytics.c_str(), static_cast<char*>(nullptr));
    _exit(102);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  std::ifstream in(errors);
  const std::string said((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status) << "\n" << said;
  EXPECT_EQ(WEXITSTATUS(status), 1) << said;
  EXPECT_NE(said.find("cannot save preferences to '" + store + "'"), std::string::npos) << said;
}

}  // namespace
