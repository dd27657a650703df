#include "src/core/Channel.h"

#include <algorithm>
#include <bit>
#include <new>
#include <utility>

namespace Korvane {
namespace {

std::vector<ChannelBase*>& Registry() {
  static std::vector<ChannelBase*> channels;
  return channels;
}

}  // namespace

ChannelBase::ChannelBase(std::string name) : name_(std::move(name)) {
  Registry().push_back(this);
}

ChannelBase::~ChannelBase() {
  std::erase(Registry(), this);
  Release(slot_.load());
  for (List* spare : spares_) Release(spare);
  for (List* list = retired_.load(); list;) Release(std::exchange(list, list->nextRetired));
}

const std::vector<ChannelBase*>& ChannelBase::All() {
  return Registry();
}

ChannelBase::List* ChannelBase::Allocate(std::size_t handlers, std::size_t handlerSize, bool home) {
  if (home)
    for (List*& spare : spares_)
      if (spare && spare->capacity >= handlers) return std::exchange(spare, nullptr);
  // Rounded up, so a spare fits the lists of neighbouring sizes.
  const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(handlers, 4));
  auto* list = static_cast<List*>(::operator new(sizeof(List) + capacity * handlerSize));
  list->capacity = capacity;
  return list;
}

void ChannelBase::Free(List* list, bool home) const {
  if (!list) return;
  if (home)
    for (List*& spare : spares_)
      if (!spare || spare->capacity < list->capacity) {
        std::swap(spare, list);
        break;
      }
  Release(list);
}

void ChannelBase::Release(List* list) {
  ::operator delete(list);
}

void ChannelBase::Replaced(List* old, bool home) {
  if (!old) return;
  // A writer on another thread that read `old` announced itself before reading the slot,
  // and this load comes after the swap, so it sees that writer.
  if (home && sending_ == 0 && otherWriters_.load() == 0)
    Free(old, home);
  else
    Retire(old, old);
  if (home && sending_ == 0 && retired_.load(std::memory_order_relaxed)) Reclaim();
}

void ChannelBase::Retire(List* first, List* last) const {
  List* head = retired_.load();
  do last->nextRetired = head;
  while (!retired_.compare_exchange_weak(head, first));
}

void ChannelBase::Reclaim() const {
  // Only the home thread frees, and only with no Send of its own running. A list on the
  // retired chain is out of the slot, so only a writer that was already counted can hold it.
  List* chain = retired_.exchange(nullptr);
  if (!chain) return;
  if (otherWriters_.load() != 0) {
    List* last = chain;
    while (last->nextRetired) last = last->nextRetired;
    Retire(chain, last);
    return;
  }
  while (chain) Free(std::exchange(chain, chain->nextRetired), true);
}

void ResetAllChannelsForTests() {
  for (ChannelBase* channel : Registry()) channel->Clear();
}

}  // namespace Korvane
