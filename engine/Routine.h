#pragma once
// Resumable routines: C++20 coroutines that a component starts and owns. A routine runs
// on the main thread until its first wait, then is resumed by the frame loop when the
// wait is over. It stops when its owner's object is deactivated or the owner destroyed.
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include "engine/Coroutine.h"

namespace engine {

class Component;
class WebRequest;

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double resumeAt = 0;          // Seconds: game time to resume at
  long afterFrame = 0;          // NextFrame: resume in a frame later than this one
  std::function<bool()> ready;  // Until: resume in the first frame this holds

  // A wait without a condition. Routines wait every frame: this builds no function.
  void Set(WaitKind waitKind, double at = 0, long frame = 0) {
    kind = waitKind;
    resumeAt = at;
    afterFrame = frame;
    if (ready) ready = nullptr;
  }
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::exception_ptr failure;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Done() const { return !handle_ || handle_.done(); }
  const WaitState& Wait() const { return handle_.promise().wait; }
  // Runs to the next wait. Rethrows an exception that escaped the routine's body.
  void Resume();

 private:
  Handle handle_;
};

// Awaitables. Each records what the routine waits for in its promise.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> ready;
  bool await_ready() const { return ready(); }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Waits until a web request has been delivered as done on the main thread.
WaitUntil WaitForRequest(std::shared_ptr<WebRequest> request);

}  // namespace engine
