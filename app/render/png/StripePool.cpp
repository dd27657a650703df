/*
 * Jobs are handed out as indices from one shared counter under one mutex, which is released only
 * while a job runs. The caller works through the same loop as the helpers, so a batch completes
 * even if no helper wakes in time.
 */
#include "app/render/png/StripePool.h"

#include <sched.h>

#include <algorithm>

namespace app::render::png {

StripePool::StripePool(int helpers) {
  for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Help(); });
}

StripePool::~StripePool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void StripePool::Run(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::unique_lock lock(mutex_);
  job_ = &job;
  count_ = count;
  next_ = 0;
  running_ = 0;
  if (!helpers_.empty() && count > 1) work_.notify_all();
  RunJobs(lock);
  // The caller can run out of indices while a helper is still inside its last job, so both
  // conditions are needed before `job_`, which points at the caller's function, is cleared.
  finished_.wait(lock, [this] { return next_ == count_ && running_ == 0; });
  job_ = nullptr;
  // Equal counters keep idle helpers asleep until the next batch.
  count_ = next_ = 0;
}

void StripePool::Help() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stopping_ || next_ < count_; });
    if (stopping_) return;
    RunJobs(lock);
  }
}

void StripePool::RunJobs(std::unique_lock<std::mutex>& lock) {
  while (next_ < count_) {
    const std::size_t index = next_++;
    ++running_;
    lock.unlock();
    (*job_)(index);
    lock.lock();
    --running_;
  }
  if (running_ == 0) finished_.notify_all();
}

int StripePool::HelpersForThisMachine(int most) {
  cpu_set_t cores;
  // A process pinned to one core (taskset) gains nothing from helpers, only switches.
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 0;
  return std::clamp(CPU_COUNT(&cores) - 1, 0, most);
}

}  // namespace app::render::png
