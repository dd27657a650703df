// A commit that cannot be written (the disk is full) is retried every frame with one
// warning, and saving resumes once the batch fits. The full disk is a file-size limit in a
// forked child, which reports what it saw over a pipe.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PrefsTestFolder.h"
#include "engine/Preferences.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using engine::Preferences;
using engine::PreferenceStore;
using prefs_test::TempFolder;

struct FullDiskRun {
  std::int32_t warnings = -1;      // commits that reported a failure, over every frame
  std::int32_t failingFrames = 0;  // frames whose commit could not be written
};

constexpr std::int32_t kFrames = 30;

// Frame 1 saves a value far larger than the room left; every frame counts up. After
// kFrames the large value is replaced by a small one.
FullDiskRun RunOnAFullDisk(const std::filesystem::path& file) {
  { PreferenceStore::Open(file).store.SetInt("Counter", 0); }
  int fds[2];
  if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    signal(SIGXFSZ, SIG_IGN);  // writes past the limit then fail with EFBIG, like a full disk
    auto [store, warning] = PreferenceStore::Open(file);
    const rlim_t room = std::filesystem::file_size(file) + 64 * 1024;
    const rlimit limit{room, room};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    Preferences::Attach(&store);
    FullDiskRun run{0, 0};
    Preferences::SetText("Big", std::string(4 * 1024 * 1024, 'x'));
    for (std::int32_t frame = 1; frame <= kFrames; ++frame) {
      Preferences::SetInt("Counter", frame);
      if (Preferences::Commit()) ++run.warnings;
      if (!store.Commit()) continue;  // still pending: the frame's commit failed
      ++run.failingFrames;
    }
    Preferences::SetText("Big", "small");
    Preferences::SetInt("Counter", kFrames + 1);
    if (Preferences::Commit()) ++run.warnings;
    Preferences::Attach(nullptr);
    if (write(fds[1], &run, sizeof run) != sizeof run) _exit(4);
    _exit(store.Close() ? 5 : 0);
  }
  close(fds[1]);
  FullDiskRun run;
  EXPECT_EQ(read(fds[0], &run, sizeof run), static_cast<ssize_t>(sizeof run));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  return run;
}

TEST(CommitFailure, RetriesEveryFrameWithOneWarningAndSavesOnceTheBatchFits) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  const FullDiskRun run = RunOnAFullDisk(file);
  EXPECT_EQ(run.failingFrames, kFrames);
  EXPECT_EQ(run.warnings, 1);

  auto store = PreferenceStore::OpenReadOnly(file);
  EXPECT_EQ(store.GetInt("Counter", 0), kFrames + 1);
  EXPECT_EQ(store.GetText("Big", ""), "small");
}

}  // namespace
