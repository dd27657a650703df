/*
 * Owns coroutine frames and records what each routine waits for. An awaitable writes its wait into
 * the promise on suspension, and whoever calls Resume reads it to decide when to go on.
 */
#include "engine/Routine.h"

#include <utility>

#include "engine/Time.h"
#include "engine/services/WebRequest.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Needs a routine that is not Done. The old wait is cleared first so that it cannot outlast the
// resumption, and a stored failure is taken out so it is thrown once.
void Routine::Resume() {
  auto& promise = handle_.promise();
  promise.wait.Set(WaitKind::None);
  handle_.resume();
  if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
  handle.promise().wait.Set(WaitKind::Seconds, Time::Now() + seconds);
}

void WaitFrame::await_suspend(Routine::Handle handle) const {
  handle.promise().wait.Set(WaitKind::NextFrame, 0, Time::FrameCount());
}

void WaitEndOfFrame::await_suspend(Routine::Handle handle) const {
  handle.promise().wait.Set(WaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
  WaitState& wait = handle.promise().wait;
  wait.Set(WaitKind::Until);
  // Must follow Set, which clears ready.
  wait.ready = ready;
}

WaitUntil WaitForRequest(std::shared_ptr<WebRequest> request) {
  return WaitUntil{[request = std::move(request)] { return request->IsDone(); }};
}

}  // namespace engine
