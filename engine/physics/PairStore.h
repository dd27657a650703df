#pragma once
// The collider pairs found touching (solid) or overlapping (trigger) by the last
// physics step: what tells a new contact from a lasting one. A pair never outlives its
// colliders: a collider forgets its pairs when it is freed.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider;

class PairStore {
 public:
  struct Pair {
    Collider* first;
    Collider* second;
    bool trigger;
  };

  static PairStore& Instance();

  bool Contains(Collider& a, Collider& b) const;
  void Add(Collider& a, Collider& b, bool trigger);
  // Removes every pair not in `kept` and puts them in `ended`, oldest first. Both lists
  // keep their capacity, so a step that changes nothing allocates nothing.
  void KeepOnly(const std::vector<std::pair<Collider*, Collider*>>& kept, std::vector<Pair>& ended);
  // Removes the pairs of `collider` and returns them, oldest first.
  std::vector<Pair> RemoveAll(const Collider& collider);
  bool Empty() const { return pairs_.empty(); }

 private:
  using Key = std::pair<const Collider*, const Collider*>;
  struct Entry {
    Key key;
    Collider* first;
    Collider* second;
    bool trigger;
    std::uint64_t serial;  // begin order, so events do not depend on addresses
  };
  static Key KeyOf(const Collider& a, const Collider& b);
  static void InBeginOrder(std::vector<Entry>& entries, std::vector<Pair>& pairs);

  std::vector<Entry> pairs_;  // sorted by key
  std::vector<Key> keep_;     // KeepOnly's sorted keys
  std::vector<Entry> ended_;  // KeepOnly's removed entries
  std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
