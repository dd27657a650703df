#include "engine/prefs/StoreWriter.h"

#include <utility>

namespace engine {
namespace {

// `newer` over `older`: the newest value of each key, every key of both.
PrefChanges Join(PrefChanges older, PrefChanges newer) {
  newer.merge(older);  // keeps newer's entry where both have the key
  return newer;
}

}  // namespace

StoreWriter::StoreWriter(Write write) : write_(std::move(write)), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

std::optional<std::string> StoreWriter::HandOver(PrefChanges changes) {
  std::unique_lock lock(mutex_);
  if (changes.empty() && failed_.empty()) return lastFailure_;
  changed_.wait(lock, [&] { return Behind() < kMostFramesBehind; });
  queued_ = Join(std::move(queued_), std::move(changes));
  ++queuedFrames_;
  const std::optional<std::string> failure = lastFailure_;
  const bool wake = sleeping_;
  lock.unlock();
  if (wake) changed_.notify_all();
  return failure;
}

std::optional<std::string> StoreWriter::Flush() {
  changed_.notify_all();  // no waiting for the writer's next look
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return Behind() == 0; });
  return lastFailure_;
}

void StoreWriter::Run() {
  const auto due = [&] { return queuedFrames_ > 0 || stopping_; };
  std::unique_lock lock(mutex_);
  auto lastBatch = std::chrono::steady_clock::now();
  for (;;) {
    while (!due()) {
      if (std::chrono::steady_clock::now() - lastBatch < kPollFor) {
        changed_.wait_for(lock, kPoll, due);
      } else {
        sleeping_ = true;
        changed_.wait(lock, due);
        sleeping_ = false;
      }
    }
    if (queuedFrames_ == 0) return;  // stopping, and everything is written
    lastBatch = std::chrono::steady_clock::now();
    PrefChanges batch = Join(std::exchange(failed_, {}), std::exchange(queued_, {}));
    writingFrames_ = std::exchange(queuedFrames_, 0);
    lock.unlock();
    std::optional<std::string> failure = batch.empty() ? std::nullopt : write_(batch);
    lock.lock();
    writingFrames_ = 0;
    if (failure) failed_ = std::move(batch);
    lastFailure_ = std::move(failure);
    changed_.notify_all();
  }
}

}  // namespace engine
