#pragma once
// A multicast notification with a fixed payload: static and process-wide on the hubs, or
// an instance event owned by a component (a tuning shop's preview event). Handlers are an
// owner and one of its member operations; the slot holds an immutable list that is
// replaced as a whole by compare-and-swap, so a Send walks a list nobody changes.
//
//   MenuUIEvents::OnChoosingCar.Subscribe(this, &BestText::Disable);
//   MenuUIEvents::OnChoosingCar.Unsubscribe(this, &BestText::Disable);
//
// The operation's parameter types must be the channel's payload types exactly
// (int, const std::string&, const CarData&, an enum).
#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"

namespace Korvane {

// What every channel offers the guard and the tests, whatever its payload.
class ChannelBase {
 public:
  explicit ChannelBase(std::string name);
  ChannelBase(const ChannelBase&) = delete;
  ChannelBase& operator=(const ChannelBase&) = delete;
  virtual ~ChannelBase();

  // "MenuUIEvents.OnChoosingCar"
  const std::string& Name() const { return name_; }
  // Identity of each handler's owner, in list order (the component's address).
  virtual std::vector<const void*> Owners() const = 0;
  // Drops every handler whose owner is `owner`.
  virtual void RemoveOwner(const void* owner) = 0;
  virtual void Clear() = 0;

  // Every channel of the process, in order of construction.
  static const std::vector<ChannelBase*>& All();

 private:
  std::string name_;
};

// The identity the guard compares: a component is known by its Component address, so a
// handler subscribed from any class of a component matches the destroyed component.
template <class Owner>
const void* OwnerIdentity(const Owner* owner) {
  if constexpr (std::is_base_of_v<engine::Component, Owner>)
    return static_cast<const engine::Component*>(owner);
  else if constexpr (std::is_polymorphic_v<Owner>)
    return dynamic_cast<const void*>(owner);
  else
    return owner;
}

template <class... Args>
class Channel final : public ChannelBase {
 public:
  using ChannelBase::ChannelBase;

  template <class Owner, class Class>
  requires std::is_base_of_v<Class, Owner>
  void Subscribe(Owner* owner, void (Class::*operation)(Args...)) {
    const Handler handler = Make(owner, operation);
    Change([&](List& list) { list.push_back(handler); });
  }

  // Removes the last entry equal to the handler; without one the list stays as it was.
  template <class Owner, class Class>
  requires std::is_base_of_v<Class, Owner>
  void Unsubscribe(Owner* owner, void (Class::*operation)(Args...)) {
    const Handler handler = Make(owner, operation);
    Change([&](List& list) {
      for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it == handler) {
          list.erase(std::next(it).base());
          return;
        }
    });
  }

  // Calls the handlers of the list read once, in subscription order. An exception
  // escaping a handler ends the Send and reaches the caller.
  void Send(Args... payload) const {
    const std::shared_ptr<const List> list = slot_.load();
    if (!list) return;
    for (const Handler& handler : *list) handler.call(handler, payload...);
  }

  int Count() const {
    const std::shared_ptr<const List> list = slot_.load();
    return list ? static_cast<int>(list->size()) : 0;
  }

  std::vector<const void*> Owners() const override {
    std::vector<const void*> owners;
    if (const auto list = slot_.load())
      for (const Handler& handler : *list) owners.push_back(handler.owner);
    return owners;
  }
  void RemoveOwner(const void* owner) override {
    Change([&](List& list) {
      std::erase_if(list, [&](const Handler& h) { return h.owner == owner; });
    });
  }
  void Clear() override { slot_.store(nullptr); }

 private:
  // Room for any member-function pointer of a non-virtual-base class.
  using Storage = std::byte[2 * sizeof(void*)];

  struct Handler {
    void* target;       // the owner, as the class that declares the operation
    const void* owner;  // identity, see OwnerIdentity
    void (*call)(const Handler&, Args...);
    bool (*same)(const Handler&, const Handler&);
    alignas(std::max_align_t) Storage operation;

    bool operator==(const Handler& other) const {
      return owner == other.owner && target == other.target && call == other.call &&
             same(*this, other);
    }
  };
  using List = std::vector<Handler>;

  template <class Class>
  struct Bound {
    using Operation = void (Class::*)(Args...);
    static Operation Read(const Handler& handler) {
      Operation operation;
      std::memcpy(&operation, handler.operation, sizeof operation);
      return operation;
    }
    static void Call(const Handler& handler, Args... payload) {
      (static_cast<Class*>(handler.target)->*Read(handler))(payload...);
    }
    static bool Same(const Handler& a, const Handler& b) { return Read(a) == Read(b); }
  };

  template <class Owner, class Class>
  static Handler Make(Owner* owner, void (Class::*operation)(Args...)) {
    static_assert(sizeof operation <= sizeof(Storage));
    Handler handler{static_cast<Class*>(owner),
                    OwnerIdentity(owner),
                    &Bound<Class>::Call,
                    &Bound<Class>::Same,
                    {}};
    std::memcpy(handler.operation, &operation, sizeof operation);
    return handler;
  }

  // Read, build a new list, swap it in if the slot still holds what was read; else retry
  // from the fresh value. An empty list is stored as the empty slot.
  template <class Edit>
  void Change(Edit edit) {
    std::shared_ptr<const List> seen = slot_.load();
    for (;;) {
      auto next = seen ? std::make_shared<List>(*seen) : std::make_shared<List>();
      edit(*next);
      std::shared_ptr<const List> replacement;
      if (!next->empty()) replacement = std::move(next);
      if (slot_.compare_exchange_weak(seen, replacement)) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> slot_;
};

// Empties every channel: tests start from no subscribers.
void ResetAllChannelsForTests();

}  // namespace Korvane
