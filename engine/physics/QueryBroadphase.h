#pragma once
// The solver's broadphase with a cheaper look-up for rays, box sweeps and box tests. The
// broadphase keeps what has not moved for a while in a fixed tree that it grows one
// insertion at a time, and the unbounded ground plane sits in it too: every node above the
// plane is unbounded, so every walk enters all of them and a short ray still tests some
// thirty nodes. Queries look at the fixed set's leaves filed by the cells of the ground
// they cover instead, and at the unbounded ones one by one; the moving set is walked as
// before. The cells are filed again only after the fixed tree gained or lost a leaf. Pairs
// and contacts are left to the broadphase itself. Private to engine/physics.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <vector>

#include "engine/physics/CellGrid.h"

namespace engine::solver {

class QueryBroadphase : public btDbvtBroadphase {
 public:
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  void resetPool(btDispatcher* dispatcher) override;

  // The same leaves reach the callback as in the broadphase's own walk; only their order
  // differs.
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin = btVector3(0, 0, 0),
               const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                btBroadphaseAabbCallback& callback) override;

 private:
  bool InFixedSet(const btBroadphaseProxy* proxy) const;
  void Refresh();

  CellGrid fixed_;                                 // the fixed set's bounded leaves
  std::vector<btDbvtProxy*> unbounded_;            // the fixed set's other leaves
  btAlignedObjectArray<const btDbvtNode*> stack_;  // room for the ray walk
  bool stale_ = true;
};

}  // namespace engine::solver
