#pragma once
// Writes a store's batches of changes on a thread of its own, in the order they were
// handed over, so a frame never waits for the disk. Batches that pile up while a write
// is running are joined and written in one transaction, each frame still whole; a batch
// that fails is kept and joined by the later ones, and tried again with the next hand-over.
// The thread sleeps until a hand-over wakes it: an idle game costs it nothing. A frame's
// batch is written at the latest once the next frame has been handed over.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/prefs/FrameCommitter.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

class StoreWriter final : public FrameCommitter {
 public:
  // Writes one batch in one transaction; returns why it could not, if it could not.
  using Write = std::function<std::optional<std::string>(const PrefChanges&)>;

  // A hand-over waits while this many frames are handed over and not yet written, so a
  // kill loses at most this many frames.
  static constexpr int kMostFramesBehind = 2;

  explicit StoreWriter(Write write);
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;
  // Writes what was handed over, then stops.
  ~StoreWriter() override;

  std::optional<std::string> HandOver(PrefChanges changes) override;
  std::optional<std::string> Flush() override;

 private:
  void Run();
  int Behind() const { return queuedFrames_ + writingFrames_; }

  Write write_;
  std::mutex mutex_;
  std::condition_variable queuedOne_;  // the writer waits for a batch or the stop
  std::condition_variable wroteOne_;   // hand-overs and flushes wait for a write to end
  PrefChanges queued_;                 // the frames waiting, joined, the newest value of each key
  int queuedFrames_ = 0;               // hand-overs in queued_
  int writingFrames_ = 0;              // hand-overs in the batch being written
  bool putOff_ = false;                // frames are queued that the writer was not woken for
  PrefChanges failed_;                 // the last batch that could not be written
  std::optional<std::string> lastFailure_;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
