#pragma once
// A few threads kept between screenshots, which share the stripes of one picture with
// the thread that asks. They sleep on a condition between pictures.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace app::render::png {

class StripePool {
 public:
  // `helpers` threads besides the caller's own; 0 runs every job on the caller.
  explicit StripePool(int helpers);
  ~StripePool();
  StripePool(const StripePool&) = delete;
  StripePool& operator=(const StripePool&) = delete;

  // Calls job(0) .. job(count - 1), each once, on the helpers and the calling thread, and
  // returns when every call has returned. The jobs must not throw.
  void Run(std::size_t count, const std::function<void(std::size_t)>& job);

  // The helpers worth having here: one fewer than the cores this process may run on, at
  // most `most`.
  static int HelpersForThisMachine(int most);

 private:
  void Help();
  // Runs jobs until none is left to start; `lock` is held between them.
  void RunJobs(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable work_, finished_;
  const std::function<void(std::size_t)>* job_ = nullptr;
  std::size_t count_ = 0, next_ = 0, running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace app::render::png
