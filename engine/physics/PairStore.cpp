#include "engine/physics/PairStore.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

// Pointer pairs ordered as std::less orders pointers, which is a total order.
bool KeyLess(const std::pair<const Collider*, const Collider*>& x,
             const std::pair<const Collider*, const Collider*>& y) {
  const std::less<const Collider*> less;
  if (x.first != y.first) return less(x.first, y.first);
  return less(x.second, y.second);
}

// Appends the entries that `leaves` picks to `out` and closes the gaps, keeping the
// order of the rest (std::stable_partition would take a buffer from the heap).
template <class Entry, class Leaves>
void MoveOut(std::vector<Entry>& entries, std::vector<Entry>& out, Leaves leaves) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (leaves(entries[i]))
      out.push_back(entries[i]);
    else
      entries[kept++] = entries[i];
  }
  entries.resize(kept);
}

}  // namespace

PairStore& PairStore::Instance() {
  // Never destroyed: colliders freed while the program exits still forget their pairs.
  static PairStore* store = new PairStore;
  return *store;
}

PairStore::Key PairStore::KeyOf(const Collider& a, const Collider& b) {
  return std::less<const Collider*>()(&a, &b) ? Key{&a, &b} : Key{&b, &a};
}

bool PairStore::Keep(Collider& a, Collider& b, bool trigger) {
  const Key key = KeyOf(a, b);
  const auto at = std::lower_bound(
      pairs_.begin(), pairs_.end(), key,
      [](const Entry& entry, const Key& wanted) { return KeyLess(entry.key, wanted); });
  const bool held = at != pairs_.end() && at->key == key;
  if (held && at->round == round_) return false;
  ++keptThisRound_;
  if (held) {
    at->round = round_;
    return false;
  }
  pairs_.insert(at, Entry{key, &a, &b, trigger, nextSerial_++, round_});
  return true;
}

void PairStore::InBeginOrder(std::vector<Entry>& entries, std::vector<Pair>& pairs) {
  std::sort(entries.begin(), entries.end(),
            [](const Entry& x, const Entry& y) { return x.serial < y.serial; });
  pairs.clear();
  for (const Entry& entry : entries) pairs.push_back({entry.first, entry.second, entry.trigger});
}

void PairStore::EndRound(std::vector<Pair>& ended) {
  ended_.clear();
  // Most steps every pair held was found again.
  if (keptThisRound_ < pairs_.size())
    MoveOut(pairs_, ended_, [&](const Entry& entry) { return entry.round != round_; });
  InBeginOrder(ended_, ended);
  ++round_;
  keptThisRound_ = 0;
}

std::vector<PairStore::Pair> PairStore::RemoveAll(const Collider& collider) {
  std::vector<Entry> removed;
  MoveOut(pairs_, removed, [&](const Entry& entry) {
    return entry.key.first == &collider || entry.key.second == &collider;
  });
  for (const Entry& entry : removed)
    if (entry.round == round_) --keptThisRound_;
  std::vector<Pair> pairs;
  InBeginOrder(removed, pairs);
  return pairs;
}

}  // namespace engine
