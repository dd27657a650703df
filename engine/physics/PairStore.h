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

  // Notes the pair as found in this round of a step's pairs, adding it if it is new
  // (then true); a pair already held keeps its `trigger` flag.
  bool Keep(Collider& a, Collider& b, bool trigger);
  // Ends the round: removes every pair not kept since the last round ended and puts them
  // in `ended`, oldest first. Both lists keep their capacity, so a step that changes
  // nothing allocates nothing.
  void EndRound(std::vector<Pair>& ended);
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
    std::uint64_t round;   // the latest round it was kept in
  };
  static Key KeyOf(const Collider& a, const Collider& b);
  static void InBeginOrder(std::vector<Entry>& entries, std::vector<Pair>& pairs);

  std::vector<Entry> pairs_;  // sorted by key
  std::vector<Entry> ended_;  // EndRound's removed entries
  std::uint64_t nextSerial_ = 0;
  std::uint64_t round_ = 1;
  std::size_t keptThisRound_ = 0;  // distinct pairs kept in this round
};

}  // namespace engine
