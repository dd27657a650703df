// A process killed at any moment loses at most the changes after its last commit, and
// never half of one commit. The writers run in forked children killed with SIGKILL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "PrefsTestFolder.h"
#include "app/PrefsCommand.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using engine::PreferenceStore;
using prefs_test::ReadBytes;
using prefs_test::TempFolder;

constexpr int kBatchKeys = 20;

// Starts `child` in a forked process that reports over a pipe; returns its pid and the
// reading end. The child never returns into the test framework.
template <typename Child>
std::pair<pid_t, int> Spawn(Child child) {
  int fds[2];
  if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    child(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  return {pid, fds[0]};
}

bool ReadFrame(int fd, std::int32_t& frame) {
  return read(fd, &frame, sizeof frame) == static_cast<ssize_t>(sizeof frame);
}

void KillAndReap(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

// Every frame rewrites a batch of keys with the frame number, adds one key for the frame
// and deletes the previous frame's, then commits and reports the frame.
void WriteFramesForever(const std::filesystem::path& file, int reportFd) {
  auto [store, warning] = PreferenceStore::Open(file);
  if (warning) _exit(3);
  for (std::int32_t frame = 1;; ++frame) {
    for (int i = 0; i < kBatchKeys; ++i) store.SetInt("Batch" + std::to_string(i), frame);
    store.SetFloat("Seconds0", static_cast<float>(frame) + 0.25f);
    store.SetText("Frame", "frame " + std::to_string(frame));
    store.SetInt("Seen" + std::to_string(frame), frame);
    store.DeleteKey("Latest" + std::to_string(frame - 1));
    store.SetInt("Latest" + std::to_string(frame), 1);
    if (store.Commit()) _exit(2);
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(4);
  }
}

TEST(CrashSafety, KilledWriterKeepsEveryCommittedFrameAndNoHalfFrame) {
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    const auto file = folder / "prefs.db";
    auto [pid, fd] = Spawn([&](int reportFd) { WriteFramesForever(file, reportFd); });

    constexpr std::int32_t kWarmUpFrames = 20;
    std::int32_t lastReported = 0;
    std::int32_t frame = 0;
    auto started = std::chrono::steady_clock::now();
    while (lastReported < 2 * kWarmUpFrames && ReadFrame(fd, frame)) {
      lastReported = frame;
      if (frame == kWarmUpFrames) started = std::chrono::steady_clock::now();
    }
    // Kill at a different point of the next frame in each round, so some kills land in
    // the middle of a commit.
    const auto frameTime = (std::chrono::steady_clock::now() - started) / kWarmUpFrames;
    std::this_thread::sleep_for(frameTime * (round + 1) / (kRounds + 1));
    KillAndReap(pid);
    while (ReadFrame(fd, frame)) lastReported = frame;
    close(fd);
    ASSERT_GE(lastReported, 2 * kWarmUpFrames);

    // The tool reads a crashed store without touching it.
    const std::string mainBefore = ReadBytes(file);
    const std::string logBefore = ReadBytes(file.string() + "-wal");
    std::ostringstream out, err;
    EXPECT_EQ(app::RunPrefsCommand(file.string(), false, out, err), 0) << err.str();
    EXPECT_EQ(ReadBytes(file), mainBefore);
    EXPECT_EQ(ReadBytes(file.string() + "-wal"), logBefore);

    auto [store, warning] = PreferenceStore::Open(file);
    EXPECT_EQ(warning, std::nullopt);
    const std::int32_t saved = store.GetInt("Batch0", 0);
    // The child may have committed one frame more than it managed to report.
    EXPECT_GE(saved, lastReported);
    EXPECT_LE(saved, lastReported + 1);
    for (int i = 0; i < kBatchKeys; ++i)
      EXPECT_EQ(store.GetInt("Batch" + std::to_string(i), 0), saved);
    EXPECT_EQ(store.GetFloat("Seconds0", 0), static_cast<float>(saved) + 0.25f);
    EXPECT_EQ(store.GetText("Frame", ""), "frame " + std::to_string(saved));
    for (std::int32_t seen = 1; seen <= saved; ++seen) {
      EXPECT_EQ(store.GetInt("Seen" + std::to_string(seen), 0), seen);
    }
    EXPECT_FALSE(store.HasKey("Seen" + std::to_string(saved + 1)));
    EXPECT_TRUE(store.HasKey("Latest" + std::to_string(saved)));
    EXPECT_FALSE(store.HasKey("Latest" + std::to_string(saved - 1)));
  }
}

TEST(CrashSafety, ChangesAfterTheLastCommitDieWithTheProcess) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  auto [pid, fd] = Spawn([&](int reportFd) {
    auto [store, warning] = PreferenceStore::Open(file);
    store.SetInt("Dollars", 100);
    store.SetInt("BoughtCar0", 1);
    store.Commit();
    store.SetInt("Dollars", 40);
    store.SetInt("BoughtCar1", 1);
    store.DeleteKey("BoughtCar0");
    const std::int32_t ready = 1;
    if (write(reportFd, &ready, sizeof ready) != sizeof ready) _exit(4);
    pause();
  });
  std::int32_t ready = 0;
  ASSERT_TRUE(ReadFrame(fd, ready));
  KillAndReap(pid);
  close(fd);

  auto [store, warning] = PreferenceStore::Open(file);
  EXPECT_EQ(warning, std::nullopt);
  EXPECT_EQ(store.GetInt("Dollars", 0), 100);
  EXPECT_TRUE(store.HasKey("BoughtCar0"));
  EXPECT_FALSE(store.HasKey("BoughtCar1"));
}

// A process killed in the middle of a transaction in rollback-journal mode (as the very
// first start is, while it turns the new file to WAL) leaves a hot journal, which a
// read-only look cannot roll back. Found by the kill test: the next start then stopped
// with "attempt to write a readonly database".
TEST(CrashSafety, AHotJournalLeftByAKillIsRolledBackOnTheNextStart) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  { PreferenceStore::Open(file).store.SetInt("Dollars", 100); }
  auto [pid, fd] = Spawn([&](int reportFd) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) _exit(3);
    // A tiny cache makes the transaction spill its pages into the file before it commits.
    const char* sql =
        "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN;"
        "CREATE TABLE filler(x);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)"
        "  INSERT INTO filler SELECT randomblob(200) FROM n;"
        "UPDATE parking_game_prefs SET value = 1 WHERE key = 'Dollars';";
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(4);
    const std::int32_t ready = 1;
    if (write(reportFd, &ready, sizeof ready) != sizeof ready) _exit(5);
    pause();
  });
  std::int32_t ready = 0;
  ASSERT_TRUE(ReadFrame(fd, ready));
  KillAndReap(pid);
  close(fd);
  ASSERT_TRUE(std::filesystem::exists(file.string() + "-journal"));

  auto [store, warning] = PreferenceStore::Open(file);
  EXPECT_EQ(warning, std::nullopt);
  EXPECT_EQ(store.GetInt("Dollars", 0), 100);
}

}  // namespace
