#include "engine/prefs/StoreWriter.h"

#include <pthread.h>

#include <utility>

namespace engine {
StoreWriter::StoreWriter(Write write) : write_(std::move(write)), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queuedOne_.notify_one();
  thread_.join();
}

std::optional<std::string> StoreWriter::HandOver(PrefChanges changes) {
  std::unique_lock lock(mutex_);
  if (!changes.empty() || !failed_.empty()) {
    // A writer still busy takes the queue when its write ends, woken or not.
    wroteOne_.wait(lock, [&] { return Behind() < kMostFramesBehind; });
    queued_ = JoinChanges(std::move(queued_), std::move(changes));
    ++queuedFrames_;
    if (!putOff_) {
      putOff_ = true;
      return lastFailure_;
    }
  } else if (!putOff_) {
    return lastFailure_;
  }
  // Waking the writer is a system call that costs the frame about as much as everything
  // else it does to save: it is woken for every second frame, or by a frame without
  // changes after one with them. The wait above still bounds what a kill loses.
  putOff_ = false;
  const std::optional<std::string> failure = lastFailure_;
  lock.unlock();
  queuedOne_.notify_one();
  return failure;
}

std::optional<std::string> StoreWriter::Flush() {
  std::unique_lock lock(mutex_);
  if (std::exchange(putOff_, false)) queuedOne_.notify_one();
  wroteOne_.wait(lock, [&] { return Behind() == 0; });
  return lastFailure_;
}

void StoreWriter::Run() {
  // Named so it can be told apart in `top -H` and /proc/PID/task.
  pthread_setname_np(pthread_self(), "store-writer");
  std::unique_lock lock(mutex_);
  for (;;) {
    queuedOne_.wait(lock, [&] { return queuedFrames_ > 0 || stopping_; });
    if (queuedFrames_ == 0) return;  // stopping, and everything is written
    PrefChanges batch = JoinChanges(std::exchange(failed_, {}), std::exchange(queued_, {}));
    writingFrames_ = std::exchange(queuedFrames_, 0);
    putOff_ = false;  // taken without a wake-up
    lock.unlock();
    std::optional<std::string> failure = batch.empty() ? std::nullopt : write_(batch);
    lock.lock();
    writingFrames_ = 0;
    if (failure) failed_ = std::move(batch);
    lastFailure_ = std::move(failure);
    wroteOne_.notify_all();
  }
}

}  // namespace engine
