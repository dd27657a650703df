#pragma once
// An event of the kit. Handlers are kept with the object that added them, so an owner
// removes all of its handlers at once when it goes away.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace adkit {

template <class... Args>
class AdEvent {
 public:
  void Add(const void* owner, std::function<void(Args...)> handler) {
    handlers_.emplace_back(owner, std::move(handler));
  }
  void RemoveAll(const void* owner) {
    std::erase_if(handlers_, [owner](const auto& entry) { return entry.first == owner; });
  }
  int Count() const { return static_cast<int>(handlers_.size()); }

  // A handler added or removed while raising takes effect from the next raise.
  void Raise(Args... args) const {
    const auto handlers = handlers_;
    for (const auto& [owner, handler] : handlers) handler(args...);
  }

 private:
  std::vector<std::pair<const void*, std::function<void(Args...)>>> handlers_;
};

}  // namespace adkit
