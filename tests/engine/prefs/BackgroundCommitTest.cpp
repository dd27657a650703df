// Commits in the background, as the frame loop makes them: a process killed at any moment
// loses at most the frames the writer had not finished (StoreWriter::kMostFramesBehind)
// and never half of one. The writer runs in forked children killed with SIGKILL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "PrefsTestFolder.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/StoreWriter.h"

namespace {

using engine::PreferenceStore;
using prefs_test::TempFolder;

constexpr int kBatchKeys = 20;

// Frames as fast as they go, so they come faster than the disk takes them: a batch of keys
// rewritten with the frame number, one key added and the previous frame's deleted, handed
// over at the frame's end and reported.
[[noreturn]] void PlayFramesForever(const std::filesystem::path& file, int reportFd) {
  auto [store, warning] = PreferenceStore::Open(file);
  if (warning) _exit(3);
  for (std::int32_t frame = 1;; ++frame) {
    for (int i = 0; i < kBatchKeys; ++i) store.SetInt("Batch" + std::to_string(i), frame);
    store.SetInt("Seen" + std::to_string(frame), frame);
    store.DeleteKey("Latest" + std::to_string(frame - 1));
    store.SetInt("Latest" + std::to_string(frame), 1);
    if (store.CommitInBackground()) _exit(2);
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(4);
  }
}

TEST(BackgroundCommit, AKillLosesAtMostTheUnwrittenFramesAndNoHalfFrame) {
  constexpr int kRounds = 4;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    const auto file = folder / "prefs.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      PlayFramesForever(file, fds[1]);
    }
    close(fds[1]);
    std::int32_t frame = 0, lastReported = 0;
    while (lastReported < 30 && read(fds[0], &frame, sizeof frame) == sizeof frame)
      lastReported = frame;
    // At another point of a commit each round.
    std::this_thread::sleep_for(std::chrono::microseconds(700) * round);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    while (read(fds[0], &frame, sizeof frame) == sizeof frame) lastReported = frame;
    close(fds[0]);
    ASSERT_GE(lastReported, 30);

    auto [store, warning] = PreferenceStore::Open(file);
    EXPECT_EQ(warning, std::nullopt);
    const std::int32_t saved = store.GetInt("Batch0", 0);
    // Handed over but unwritten at the kill: lost. One more may have been handed over
    // and written before the child could report it.
    EXPECT_GE(saved, lastReported - engine::StoreWriter::kMostFramesBehind);
    EXPECT_LE(saved, lastReported + 1);
    for (int i = 0; i < kBatchKeys; ++i)
      EXPECT_EQ(store.GetInt("Batch" + std::to_string(i), 0), saved);
    for (std::int32_t seen = 1; seen <= saved; ++seen)
      EXPECT_EQ(store.GetInt("Seen" + std::to_string(seen), 0), seen);
    EXPECT_FALSE(store.HasKey("Seen" + std::to_string(saved + 1)));
    EXPECT_TRUE(store.HasKey("Latest" + std::to_string(saved)));
    EXPECT_FALSE(store.HasKey("Latest" + std::to_string(saved - 1)));
  }
}

TEST(BackgroundCommit, CloseWritesEverythingHandedOver) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  {
    auto [store, warning] = PreferenceStore::Open(file);
    for (std::int32_t frame = 1; frame <= 50; ++frame) {
      store.SetInt("Dollars", frame);
      EXPECT_EQ(store.CommitInBackground(), std::nullopt);
    }
    store.SetInt("Car0", 1);  // not handed over: Close commits it too
    EXPECT_EQ(store.Close(), std::nullopt);
  }
  const auto store = PreferenceStore::OpenReadOnly(file);
  EXPECT_EQ(store.GetInt("Dollars", 0), 50);
  EXPECT_EQ(store.GetInt("Car0", 0), 1);
}

}  // namespace
