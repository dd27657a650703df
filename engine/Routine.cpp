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

void Routine::Resume() {
  auto& promise = handle_.promise();
  promise.wait = {};
  handle_.resume();
  if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
  handle.promise().wait = {WaitKind::Seconds, Time::Now() + seconds, 0, {}};
}

void WaitFrame::await_suspend(Routine::Handle handle) const {
  handle.promise().wait = {WaitKind::NextFrame, 0, Time::FrameCount(), {}};
}

void WaitEndOfFrame::await_suspend(Routine::Handle handle) const {
  handle.promise().wait = {WaitKind::EndOfFrame, 0, 0, {}};
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
  handle.promise().wait = {WaitKind::Until, 0, 0, ready};
}

WaitUntil WaitForRequest(std::shared_ptr<WebRequest> request) {
  return WaitUntil{[request = std::move(request)] { return request->IsDone(); }};
}

}  // namespace engine
