#include "engine/prefs/StoreWriter.h"

#include <pthread.h>
#include <sched.h>

#include <utility>

namespace engine {
namespace {

// Keeps the calling thread on one processor. A failure only costs speed: it is not reported.
void KeepOn(int processor) {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(processor, &set);
  pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

}  // namespace

StoreWriter::StoreWriter(Write write)
    : write_(std::move(write)), wakerProcessor_(sched_getcpu()), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queuedOne_.notify_one();
  thread_.join();
}

std::optional<std::string> StoreWriter::HandOver(PrefFrameChanges& changes) {
  std::unique_lock lock(mutex_);
  if (!changes.empty() || !failed_.empty()) {
    if (Behind() >= kMostFramesBehind && writingFrames_ == 0) {
      // The writer is woken but has not started: it waits for this thread's processor.
      // Yielding it runs the write at once; blocking would have the writer's wake-up move
      // this thread to an idle processor, away from the writer, at every such wait.
      lock.unlock();
      sched_yield();
      lock.lock();
    }
    // A writer still busy takes the queue when its write ends, woken or not.
    wroteOne_.wait(lock, [&] { return Behind() < kMostFramesBehind; });
    if (!changes.empty()) {
      queued_.push_back(std::exchange(changes, {}));
      // A buffer that has held a frame already has the room: setting a value only appends.
      if (!spares_.empty()) {
        changes = std::move(spares_.back());
        spares_.pop_back();
      }
    }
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
  wakerProcessor_ = sched_getcpu();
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
  // Waking a thread that sleeps on another processor costs the waker an interrupt to that
  // processor, which on a virtual machine is the dearest part of a hand-over. So the
  // writer follows the thread that wakes it; at the batch policy a wake-up never preempts
  // that thread, and the write runs once the frame's thread sleeps or blocks.
  const sched_param batch{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
  int processor = -1;
  std::vector<PrefFrameChanges> frames;  // swapped with queued_, so neither allocates again
  std::unique_lock lock(mutex_);
  for (;;) {
    if (processor != wakerProcessor_ && wakerProcessor_ >= 0) {
      processor = wakerProcessor_;
      KeepOn(processor);
    }
    queuedOne_.wait(lock, [&] { return queuedFrames_ > 0 || stopping_; });
    if (queuedFrames_ == 0) return;  // stopping, and everything is written
    PrefChanges batch = std::exchange(failed_, {});
    frames.swap(queued_);
    writingFrames_ = std::exchange(queuedFrames_, 0);
    putOff_ = false;  // taken without a wake-up
    lock.unlock();
    for (PrefFrameChanges& frame : frames) JoinChanges(batch, frame);
    std::optional<std::string> failure = batch.empty() ? std::nullopt : write_(batch);
    lock.lock();
    for (PrefFrameChanges& frame : frames) spares_.push_back(std::move(frame));
    frames.clear();
    writingFrames_ = 0;
    if (failure) failed_ = std::move(batch);
    lastFailure_ = std::move(failure);
    wroteOne_.notify_all();
  }
}

}  // namespace engine
