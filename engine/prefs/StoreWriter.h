#pragma once
// Writes a store's batches of changes on a thread of its own, in the order they were
// handed over, so a frame never waits for the disk. Batches that pile up while a write
// is running are joined and written in one transaction, each frame still whole; a batch
// that fails is kept and joined by the later ones, and tried again with the next hand-over.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class StoreWriter {
 public:
  // Writes one batch in one transaction; returns why it could not, if it could not.
  using Write = std::function<std::optional<std::string>(const PrefChanges&)>;

  // A hand-over waits while this many frames are handed over and not yet written, so a
  // kill loses at most this many frames.
  static constexpr int kMostFramesBehind = 2;
  // While batches keep coming the writer looks for the next one this often, so handing a
  // batch over makes no system call (waking a thread costs a frame more than the rest
  // of saving); after this long without one it sleeps until woken.
  static constexpr std::chrono::milliseconds kPoll{2};
  static constexpr std::chrono::milliseconds kPollFor{1000};

  explicit StoreWriter(Write write);
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;
  // Writes what was handed over, then stops.
  ~StoreWriter();

  // Hands a frame's changes over. With none, asks for a failed batch to be tried again.
  // Returns why the last write that finished failed, if it did.
  std::optional<std::string> HandOver(PrefChanges changes);
  // Waits until everything handed over is written; returns why the last write failed.
  std::optional<std::string> Flush();

 private:
  void Run();
  int Behind() const { return queuedFrames_ + writingFrames_; }

  Write write_;
  std::mutex mutex_;
  std::condition_variable changed_;
  PrefChanges queued_;     // the frames waiting, joined, the newest value of each key
  int queuedFrames_ = 0;   // hand-overs in queued_
  int writingFrames_ = 0;  // hand-overs in the batch being written
  PrefChanges failed_;     // the last batch that could not be written
  std::optional<std::string> lastFailure_;
  bool stopping_ = false;
  bool sleeping_ = false;  // waiting to be woken, not looking
  std::thread thread_;     // last: starts once everything above exists
};

}  // namespace engine
