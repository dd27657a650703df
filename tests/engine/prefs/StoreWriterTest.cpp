// The writer thread: batches written in order and joined while a write runs, a failed
// batch kept for the next hand-over, and a hand-over that waits once two frames are
// unwritten. The writes go to a recording stand-in that a test can hold up.
#include "engine/prefs/StoreWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::PrefChanges;
using engine::StoreWriter;

// Records every batch; a held gate keeps each write waiting until released.
class Disk {
 public:
  std::optional<std::string> Write(const PrefChanges& batch) {
    std::unique_lock lock(mutex_);
    ++started_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !held_; });
    batches_.push_back(batch);
    if (failing_) return "disk full";
    return std::nullopt;
  }
  void Hold(bool held) {
    {
      const std::lock_guard lock(mutex_);
      held_ = held;
    }
    changed_.notify_all();
  }
  void Fail(bool failing) {
    const std::lock_guard lock(mutex_);
    failing_ = failing;
  }
  void WaitForStarted(int writes) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return started_ >= writes; });
  }
  std::vector<PrefChanges> Batches() {
    const std::lock_guard lock(mutex_);
    return batches_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool failing_ = false;
  int started_ = 0;
  std::vector<PrefChanges> batches_;
};

PrefChanges Changes(
    std::initializer_list<std::pair<const std::string, std::optional<engine::PrefValue>>> entries) {
  return PrefChanges(entries);
}

TEST(StoreWriter, FramesHandedOverDuringAWriteAreJoinedNewestFirst) {
  Disk disk;
  StoreWriter writer([&](const PrefChanges& batch) { return disk.Write(batch); });
  disk.Hold(true);
  EXPECT_EQ(writer.HandOver(Changes({{"Dollars", 100}})), std::nullopt);
  // The next frame, without changes of its own, has frame 1 written.
  EXPECT_EQ(writer.HandOver({}), std::nullopt);
  disk.WaitForStarted(1);
  // While frame 1 is being written, frame 2 waits; frame 3 would be one too many.
  writer.HandOver(Changes({{"Dollars", 40}, {"Car1", 1}, {"Car0", 1}}));
  auto third = std::async(std::launch::async, [&] {
    return writer.HandOver(Changes({{"Dollars", 30}, {"Car0", std::nullopt}}));
  });
  EXPECT_EQ(third.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
      << "a third frame is handed over while two are unwritten";
  disk.Hold(false);
  EXPECT_EQ(third.get(), std::nullopt);
  EXPECT_EQ(writer.Flush(), std::nullopt);

  const auto batches = disk.Batches();
  ASSERT_GE(batches.size(), 2u);
  EXPECT_EQ(batches[0], Changes({{"Dollars", 100}}));
  // Frames 2 and 3 either joined or in turn: the last write leaves frame 3's values.
  PrefChanges last;
  for (std::size_t i = 1; i < batches.size(); ++i) {
    PrefChanges later = batches[i];
    later.merge(last);
    last = later;
  }
  EXPECT_EQ(last, Changes({{"Dollars", 30}, {"Car1", 1}, {"Car0", std::nullopt}}));
}

TEST(StoreWriter, TheWriterIsWokenForEverySecondFrameThatSaves) {
  Disk disk;
  StoreWriter writer([&](const PrefChanges& batch) { return disk.Write(batch); });
  // Once a flush returns, the writer has gone back to waiting.
  writer.HandOver(Changes({{"Dollars", 110}}));
  EXPECT_EQ(writer.Flush(), std::nullopt);
  writer.HandOver(Changes({{"Dollars", 100}, {"Car0", 1}}));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(disk.Batches().size(), 1u) << "a frame's batch waits for the next frame";
  writer.HandOver(Changes({{"Dollars", 90}}));
  disk.WaitForStarted(2);
  EXPECT_EQ(writer.Flush(), std::nullopt);
  ASSERT_EQ(disk.Batches().size(), 2u);
  EXPECT_EQ(disk.Batches()[1], Changes({{"Dollars", 90}, {"Car0", 1}}));
}

TEST(StoreWriter, AFailedBatchIsKeptAndTriedAgainWithTheNextHandOver) {
  Disk disk;
  StoreWriter writer([&](const PrefChanges& batch) { return disk.Write(batch); });
  disk.Fail(true);
  writer.HandOver(Changes({{"Dollars", 100}, {"Car0", 1}}));
  EXPECT_EQ(writer.Flush(), "disk full");
  // The next frame hears of the failure and adds its own changes to the kept batch.
  EXPECT_EQ(writer.HandOver(Changes({{"Dollars", 50}})), "disk full");
  EXPECT_EQ(writer.Flush(), "disk full");
  // A frame without changes still retries.
  disk.Fail(false);
  EXPECT_EQ(writer.HandOver({}), "disk full");
  EXPECT_EQ(writer.Flush(), std::nullopt);
  const auto batches = disk.Batches();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[1], Changes({{"Dollars", 50}, {"Car0", 1}}));
  EXPECT_EQ(batches[2], Changes({{"Dollars", 50}, {"Car0", 1}}));
  // Nothing failed and nothing changed: nothing to write.
  EXPECT_EQ(writer.HandOver({}), std::nullopt);
  EXPECT_EQ(writer.Flush(), std::nullopt);
  EXPECT_EQ(disk.Batches().size(), 3u);
}

// The threads of this process, by id.
std::set<std::string> Threads() {
  std::set<std::string> ids;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
    ids.insert(entry.path().filename().string());
  return ids;
}

// How often the thread was switched to the processor and away: twice per wake-up.
long ContextSwitches(const std::string& thread) {
  std::ifstream status("/proc/self/task/" + thread + "/status");
  long switches = 0;
  for (std::string word; status >> word;) {
    if (word == "voluntary_ctxt_switches:" || word == "nonvoluntary_ctxt_switches:") {
      long count = 0;
      status >> count;
      switches += count;
    }
  }
  return switches;
}

TEST(StoreWriter, AnIdleGameNeverWakesTheWriter) {
  Disk disk;
  const std::set<std::string> before = Threads();
  StoreWriter writer([&](const PrefChanges& batch) { return disk.Write(batch); });
  std::vector<std::string> started;
  std::ranges::set_difference(Threads(), before, std::back_inserter(started));
  ASSERT_EQ(started.size(), 1u) << "the writer is one thread";
  writer.HandOver(Changes({{"Dollars", 100}}));
  writer.Flush();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let it go back to sleep

  const long switches = ContextSwitches(started[0]);
  // Frames without changes, at 100 a second.
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_EQ(writer.HandOver({}), std::nullopt);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(ContextSwitches(started[0]) - switches, 0);
  EXPECT_EQ(disk.Batches().size(), 1u);
}

TEST(StoreWriter, StoppingWritesWhatWasHandedOver) {
  Disk disk;
  {
    StoreWriter writer([&](const PrefChanges& batch) { return disk.Write(batch); });
    writer.HandOver(Changes({{"Dollars", 7}}));
  }
  ASSERT_EQ(disk.Batches().size(), 1u);
  EXPECT_EQ(disk.Batches()[0], Changes({{"Dollars", 7}}));
}

}  // namespace
