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
//
// Sends run on the thread that made the channel (the main thread: every channel is a
// static); subscribing and unsubscribing are safe from any thread. A Send costs a load
// and one indirect call per handler: it takes no lock and counts no reference, because
// a list replaced while a Send walks it is only freed, by the main thread, once no Send
// is running.
#include <atomic>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/Component.h"

namespace Korvane {

// What every channel offers the guard and the tests, whatever its payload, and the
// keeping of the published lists.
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

 protected:
  // A published list: this header, then `size` handlers. Never changed once published.
  struct alignas(16) List {
    std::size_t size;
    std::size_t capacity;  // handlers that fit
    List* nextRetired;
  };

  // On the home thread the last two freed lists are kept for the next changes, so
  // subscribing and unsubscribing in turn (a window opened and closed) stays off the heap.
  List* Allocate(std::size_t handlers, std::size_t handlerSize, bool home);
  void Free(List* list, bool home) const;

  List* Current() const { return slot_.load(std::memory_order_acquire); }
  bool OnHomeThread() const { return std::this_thread::get_id() == home_; }

  // Keeps the lists a Send walks alive until the outermost Send ends.
  class SendScope {
   public:
    explicit SendScope(const ChannelBase& channel) : channel_(channel) { ++channel_.sending_; }
    SendScope(const SendScope&) = delete;
    SendScope& operator=(const SendScope&) = delete;
    ~SendScope() {
      if (--channel_.sending_ == 0 && channel_.retired_.load(std::memory_order_relaxed))
        channel_.Reclaim();
    }

   private:
    const ChannelBase& channel_;
  };

  // Writers other than the home thread announce themselves, so the home thread never
  // frees a list they may still be copying.
  void BeginWrite(bool home) {
    if (!home) otherWriters_.fetch_add(1);
  }
  void EndWrite(bool home) {
    if (!home) otherWriters_.fetch_sub(1);
  }
  // `old` was just swapped out of the slot: freed now when nobody can be reading it,
  // otherwise kept until the home thread finds it unread.
  void Replaced(List* old, bool home);

  std::atomic<List*> slot_{nullptr};

 private:
  void Retire(List* first, List* last) const;
  void Reclaim() const;
  static void Release(List* list);

  std::string name_;
  std::thread::id home_ = std::this_thread::get_id();
  mutable std::atomic<List*> retired_{nullptr};
  std::atomic<int> otherWriters_{0};
  mutable int sending_ = 0;       // Sends running on the home thread, nested ones included
  mutable List* spares_[2] = {};  // home thread only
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
    Change([&](const Handler* old, std::size_t size, Handler* out) -> std::optional<std::size_t> {
      std::copy(old, old + size, out);
      out[size] = handler;
      return size + 1;
    });
  }

  // Removes the last entry equal to the handler; without one the list stays as it was.
  template <class Owner, class Class>
  requires std::is_base_of_v<Class, Owner>
  void Unsubscribe(Owner* owner, void (Class::*operation)(Args...)) {
    const Handler handler = Make(owner, operation);
    Change([&](const Handler* old, std::size_t size, Handler* out) -> std::optional<std::size_t> {
      for (std::size_t i = size; i-- > 0;)
        if (old[i] == handler) {
          std::copy(old, old + i, out);
          std::copy(old + i + 1, old + size, out + i);
          return size - 1;
        }
      return std::nullopt;
    });
  }

  // Calls the handlers of the list read once, in subscription order. An exception
  // escaping a handler ends the Send and reaches the caller.
  void Send(Args... payload) const {
    const List* list = Current();
    if (!list) return;
    const SendScope scope(*this);
    const Handler* handlers = HandlersOf(list);
    for (std::size_t i = 0, size = list->size; i < size; ++i)
      handlers[i].call(handlers[i], payload...);
  }

  int Count() const {
    const List* list = Current();
    return list ? static_cast<int>(list->size) : 0;
  }

  std::vector<const void*> Owners() const override {
    std::vector<const void*> owners;
    if (const List* list = Current())
      for (std::size_t i = 0; i < list->size; ++i) owners.push_back(HandlersOf(list)[i].owner);
    return owners;
  }
  void RemoveOwner(const void* owner) override {
    Change([&](const Handler* old, std::size_t size, Handler* out) -> std::optional<std::size_t> {
      const Handler* end = std::remove_copy_if(old, old + size, out,
                                               [&](const Handler& h) { return h.owner == owner; });
      const auto kept = static_cast<std::size_t>(end - out);
      return kept == size ? std::nullopt : std::optional(kept);
    });
  }
  void Clear() override {
    Change([](const Handler*, std::size_t size, Handler*) -> std::optional<std::size_t> {
      return size == 0 ? std::nullopt : std::optional<std::size_t>(0);
    });
  }

 private:
  // Room for any member-function pointer of a non-virtual-base class.
  using Storage = std::byte[2 * sizeof(void*)];

  struct Handler {
    void* target;       // the owner, as the class that declares the operation
    const void* owner;  // identity, see OwnerIdentity
    void (*call)(const Handler&, Args...);
    bool (*same)(const Handler&, const Handler&);
    Storage operation;  // read with memcpy, so no alignment is needed

    bool operator==(const Handler& other) const {
      return owner == other.owner && target == other.target && call == other.call &&
             same(*this, other);
    }
  };
  static_assert(std::is_trivially_copyable_v<Handler> && alignof(Handler) <= alignof(List));

  static Handler* HandlersOf(List* list) { return reinterpret_cast<Handler*>(list + 1); }
  static const Handler* HandlersOf(const List* list) {
    return reinterpret_cast<const Handler*>(list + 1);
  }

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
  // from the fresh value. `edit` writes the new handlers (room for one more than the old
  // list) and returns their number, or nothing when the list stays as it was. An empty
  // list is stored as the empty slot.
  template <class Edit>
  void Change(Edit edit) {
    const bool home = OnHomeThread();
    BeginWrite(home);
    List* seen = slot_.load();
    for (;;) {
      const std::size_t size = seen ? seen->size : 0;
      List* next = Allocate(size + 1, sizeof(Handler), home);
      const std::optional<std::size_t> kept =
          edit(seen ? HandlersOf(seen) : nullptr, size, HandlersOf(next));
      if (!kept) {
        Free(next, home);
        EndWrite(home);
        return;
      }
      next->size = *kept;
      if (*kept == 0) {
        Free(next, home);
        next = nullptr;
      }
      if (slot_.compare_exchange_weak(seen, next)) break;
      Free(next, home);
    }
    Replaced(seen, home);
    EndWrite(home);
  }
};

// Empties every channel: tests start from no subscribers.
void ResetAllChannelsForTests();

}  // namespace Korvane
