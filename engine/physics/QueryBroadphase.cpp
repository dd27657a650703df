#include "engine/physics/QueryBroadphase.h"

namespace engine::solver {
namespace {

// Wider than any scene on some axis: the ground plane's box is 1e18 each way. The solver
// itself takes a box over a million metres across for a mistake in anything that moves.
bool Unbounded(const btDbvtVolume& volume) {
  const btVector3 extent = volume.Lengths();
  return extent.x() > 1e6f || extent.y() > 1e6f || extent.z() > 1e6f;
}

struct Gather : btDbvt::ICollide {
  explicit Gather(btAlignedObjectArray<const btDbvtNode*>& leaves) : leaves(leaves) {}
  void Process(const btDbvtNode* leaf) override { leaves.push_back(leaf); }
  btAlignedObjectArray<const btDbvtNode*>& leaves;
};

struct RayLeaves : btDbvt::ICollide {
  explicit RayLeaves(btBroadphaseRayCallback& callback) : callback(callback) {}
  void Process(const btDbvtNode* leaf) override {
    callback.process(static_cast<const btBroadphaseProxy*>(leaf->data));
  }
  btBroadphaseRayCallback& callback;
};

struct BoxLeaves : btDbvt::ICollide {
  explicit BoxLeaves(btBroadphaseAabbCallback& callback) : callback(callback) {}
  void Process(const btDbvtNode* leaf) override {
    callback.process(static_cast<const btBroadphaseProxy*>(leaf->data));
  }
  btBroadphaseAabbCallback& callback;
};

}  // namespace

bool QueryBroadphase::InFixedSet(const btBroadphaseProxy* proxy) const {
  return static_cast<const btDbvtProxy*>(proxy)->stage == STAGECOUNT;
}

void QueryBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  if (InFixedSet(proxy)) stale_ = true;
  btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void QueryBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                              const btVector3& aabbMax, btDispatcher* dispatcher) {
  // A proxy of the fixed set that is given a box moves to the dynamic set.
  if (InFixedSet(proxy)) stale_ = true;
  btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void QueryBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  // Here the broadphase moves proxies that stayed put for a while into the fixed set; it
  // never takes one out.
  const int fixedBefore = m_sets[FIXED_SET].m_leaves;
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
  if (m_sets[FIXED_SET].m_leaves != fixedBefore) stale_ = true;
}

void QueryBroadphase::resetPool(btDispatcher* dispatcher) {
  stale_ = true;
  btDbvtBroadphase::resetPool(dispatcher);
}

void QueryBroadphase::Refresh() {
  if (!stale_) return;
  stale_ = false;
  unbounded_.clear();
  btAlignedObjectArray<const btDbvtNode*> leaves;
  Gather gather(leaves);
  if (m_sets[FIXED_SET].m_root) btDbvt::enumLeaves(m_sets[FIXED_SET].m_root, gather);
  std::vector<CellGrid::Box> bounded;
  for (int i = 0; i < leaves.size(); ++i) {
    auto* proxy = static_cast<btDbvtProxy*>(leaves[i]->data);
    if (Unbounded(leaves[i]->volume))
      unbounded_.push_back(proxy);
    else
      bounded.push_back({leaves[i]->volume, proxy});
  }
  fixed_.Build(std::move(bounded));
}

void QueryBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                              btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                              const btVector3& aabbMax) {
  Refresh();
  RayLeaves leaves(callback);
  const btDbvt& moving = m_sets[DYNAMIC_SET];
  moving.rayTestInternal(moving.m_root, rayFrom, rayTo, callback.m_rayDirectionInverse,
                         callback.m_signs, callback.m_lambda_max, aabbMin, aabbMax, stack_, leaves);
  // Each box is given the walk's own test of a leaf, so the same ones pass.
  const auto meets = [&](const btDbvtVolume& volume) {
    const btVector3 bounds[2] = {volume.Mins() - aabbMax, volume.Maxs() - aabbMin};
    btScalar nearest = 1;
    return btRayAabb2(rayFrom, callback.m_rayDirectionInverse, callback.m_signs, bounds, nearest, 0,
                      callback.m_lambda_max);
  };
  for (const btDbvtProxy* proxy : unbounded_)
    if (meets(proxy->leaf->volume)) callback.process(proxy);
  // The cells under the whole way, the swept box's reach and a centimetre round it, which
  // is far more than the rounding of the walk's test.
  const btVector3 direction(1 / callback.m_rayDirectionInverse.x(),
                            1 / callback.m_rayDirectionInverse.y(),
                            1 / callback.m_rayDirectionInverse.z());
  const btVector3 end = rayFrom + direction * callback.m_lambda_max;
  const btVector3 slack(0.01f, 0.01f, 0.01f);
  btVector3 low = rayFrom, high = rayFrom;
  low.setMin(end);
  high.setMax(end);
  fixed_.ForEachNear(low + aabbMin - slack, high + aabbMax + slack, [&](const CellGrid::Box& box) {
    if (meets(box.volume)) callback.process(static_cast<const btBroadphaseProxy*>(box.data));
  });
}

void QueryBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                               btBroadphaseAabbCallback& callback) {
  Refresh();
  BoxLeaves leaves(callback);
  const ATTRIBUTE_ALIGNED16(btDbvtVolume) box = btDbvtVolume::FromMM(aabbMin, aabbMax);
  m_sets[DYNAMIC_SET].collideTV(m_sets[DYNAMIC_SET].m_root, box, leaves);
  for (const btDbvtProxy* proxy : unbounded_)
    if (Intersect(proxy->leaf->volume, box)) callback.process(proxy);
  fixed_.ForEachNear(aabbMin, aabbMax, [&](const CellGrid::Box& near) {
    if (Intersect(near.volume, box))
      callback.process(static_cast<const btBroadphaseProxy*>(near.data));
  });
}

}  // namespace engine::solver
