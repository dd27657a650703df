#pragma once
// The last few answers of one kind of query, each kept with the world's query stamp it
// was found at: asked again exactly the same while the stamp stays (nothing the query
// can meet has moved, come or gone), the answer is the same. Private to engine/physics.
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/physics/Physics.h"

namespace engine::solver {

// Bit for bit, so that -0 and 0 (or two NaNs) are told apart like the solver would.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

struct RayQuery {
  Vec3 origin, direction;
  float maxDistance;
  bool hitTriggers;
  const Rigidbody* ignore;
};

inline bool Same(const RayQuery& a, const RayQuery& b) {
  return SameBits(a.origin, b.origin) && SameBits(a.direction, b.direction) &&
         SameBits(a.maxDistance, b.maxDistance) && a.hitTriggers == b.hitTriggers &&
         a.ignore == b.ignore;
}

inline bool Same(const BoxSweep& a, const BoxSweep& b) {
  return SameBits(a.center, b.center) && SameBits(a.halfSize, b.halfSize) &&
         SameBits(a.rotation, b.rotation) && SameBits(a.direction, b.direction) &&
         SameBits(a.maxDistance, b.maxDistance) && a.ignore == b.ignore;
}

template <class Query>
class QueryMemo {
 public:
  // The answer kept for `query` at `stamp`, if any.
  const std::optional<RaycastHit>* Find(const Query& query, std::uint64_t stamp) const {
    for (const Entry& entry : entries_)
      if (entry.stamp == stamp && Same(entry.query, query)) return &entry.answer;
    return nullptr;
  }
  void Keep(const Query& query, std::uint64_t stamp, const std::optional<RaycastHit>& answer) {
    entries_[next_] = {query, stamp, answer};
    next_ = (next_ + 1) % entries_.size();
  }

 private:
  struct Entry {
    Query query{};
    std::uint64_t stamp = 0;  // 0: empty
    std::optional<RaycastHit> answer;
  };
  // A frame asks a few of each: the camera's rays, the two parking sensors' sweeps.
  std::array<Entry, 4> entries_{};
  std::size_t next_ = 0;
};

}  // namespace engine::solver
