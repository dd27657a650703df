#pragma once
// Boxes filed under the square cells of the ground (x and z) that they cover. Scenes are
// flat and a query is short next to them: a wheel's ray or a parking sensor's sweep covers
// one or two cells holding a box or two, where a walk down a balanced tree over the same
// boxes tests some thirty nodes. Private to engine/physics.
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

namespace engine::solver {

class CellGrid {
 public:
  struct Box {
    btDbvtVolume volume;
    void* data;
  };

  void Build(std::vector<Box> boxes);

  // Calls `visit(box)` once for each box filed under a cell that low..high covers in x and z;
  // every box that meets low..high is among them. Nothing for bounds that are not numbers.
  template <class Visit>
  void ForEachNear(const btVector3& low, const btVector3& high, Visit visit) {
    if (boxes_.empty() || !(low.x() <= high.x()) || !(low.z() <= high.z())) return;
    const int x0 = Column(low.x()), x1 = Column(high.x());
    const int z0 = Row(low.z()), z1 = Row(high.z());
    if (++mark_ == 0) Unmark();
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        const int cell = z * columns_ + x;
        for (int entry = first_[cell]; entry < first_[cell + 1]; ++entry) {
          const int box = entries_[entry];
          if (seen_[box] == mark_) continue;
          seen_[box] = mark_;
          visit(boxes_[box]);
        }
      }
    }
  }

 private:
  int Column(float x) const { return Index(x, originX_, columns_); }
  int Row(float z) const { return Index(z, originZ_, rows_); }
  int Index(float at, float origin, int count) const;
  void Unmark();

  std::vector<Box> boxes_;
  std::vector<int> first_;      // per cell, where its boxes start in entries_; one more at the end
  std::vector<int> entries_;    // indices into boxes_, cell by cell
  std::vector<unsigned> seen_;  // per box, the mark of the last query that visited it
  unsigned mark_ = 0;
  float originX_ = 0, originZ_ = 0, cell_ = 1;
  int columns_ = 0, rows_ = 0;
};

}  // namespace engine::solver
