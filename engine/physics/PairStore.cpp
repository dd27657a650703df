#include "engine/physics/PairStore.h"

#include <algorithm>
#include <set>

namespace engine {

PairStore& PairStore::Instance() {
  // Never destroyed: colliders freed while the program exits still forget their pairs.
  static PairStore* store = new PairStore;
  return *store;
}

PairStore::Key PairStore::KeyOf(const Collider& a, const Collider& b) {
  return std::less<const Collider*>()(&a, &b) ? Key{&a, &b} : Key{&b, &a};
}

bool PairStore::Contains(Collider& a, Collider& b) const {
  return pairs_.contains(KeyOf(a, b));
}

void PairStore::Add(Collider& a, Collider& b, bool trigger) {
  pairs_.emplace(KeyOf(a, b), Entry{&a, &b, trigger, nextSerial_++});
}

std::vector<PairStore::Pair> PairStore::InBeginOrder(std::vector<Entry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const Entry& x, const Entry& y) { return x.serial < y.serial; });
  std::vector<Pair> pairs;
  for (const Entry& entry : entries) pairs.push_back({entry.first, entry.second, entry.trigger});
  return pairs;
}

std::vector<PairStore::Pair> PairStore::KeepOnly(
    const std::vector<std::pair<Collider*, Collider*>>& kept) {
  std::set<Key> keep;
  for (const auto& [a, b] : kept) keep.insert(KeyOf(*a, *b));
  std::vector<Entry> ended;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (keep.contains(it->first)) {
      ++it;
    } else {
      ended.push_back(it->second);
      it = pairs_.erase(it);
    }
  }
  return InBeginOrder(std::move(ended));
}

std::vector<PairStore::Pair> PairStore::RemoveAll(const Collider& collider) {
  std::vector<Entry> removed;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.first == &collider || it->first.second == &collider) {
      removed.push_back(it->second);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  return InBeginOrder(std::move(removed));
}

}  // namespace engine
