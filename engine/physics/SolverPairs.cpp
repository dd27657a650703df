#include "engine/physics/SolverPairs.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

namespace engine::solver {
namespace {

// Room above the breaking distance: the parts' boxes are bounds of their corners computed
// another way than the plane test's own, so they may differ by rounding.
constexpr btScalar kClearance = 0.01f;

// The revision of its shape's parts the compound algorithm last built its parts' algorithms
// for; it rebuilds them (and their manifolds) when the shape's own revision differs.
struct RevisionOf : btCompoundCollisionAlgorithm {
  static constexpr int btCompoundCollisionAlgorithm::*kField = &RevisionOf::m_compoundShapeRevision;
};

// How far the lowest corner of a box (low..high) lies above a plane object.
btScalar HeightAbove(const btCollisionObject& plane, const btVector3& low, const btVector3& high) {
  const auto& shape = static_cast<const btStaticPlaneShape&>(*plane.getCollisionShape());
  const btTransform& pose = plane.getWorldTransform();
  const btVector3 normal = pose.getBasis() * shape.getPlaneNormal();
  const btScalar constant = shape.getPlaneConstant() + normal.dot(pose.getOrigin());
  btVector3 lowest;
  for (int axis = 0; axis < 3; ++axis) lowest[axis] = normal[axis] >= 0 ? low[axis] : high[axis];
  return normal.dot(lowest) - constant;
}

}  // namespace

bool ClearOfPlane(const btBroadphasePair& pair) {
  const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const bool firstIsBody = first->getCollisionShape()->isCompound();
  const btCollisionObject& body = firstIsBody ? *first : *second;
  const btCollisionObject& plane = firstIsBody ? *second : *first;
  if (!pair.m_algorithm || !body.getCollisionShape()->isCompound() ||
      plane.getCollisionShape()->getShapeType() != STATIC_PLANE_PROXYTYPE)
    return false;
  const auto& shape = static_cast<const btCompoundShape&>(*body.getCollisionShape());
  const auto& algorithm = static_cast<const btCompoundCollisionAlgorithm&>(*pair.m_algorithm);
  if (algorithm.*RevisionOf::kField != shape.getUpdateRevision()) return false;

  static btManifoldArray manifolds;
  btScalar reach = 0;
  for (int i = 0; i < shape.getNumChildShapes(); ++i) {
    btCollisionAlgorithm* part = algorithm.getChildAlgorithm(i);
    if (!part) return false;
    manifolds.resize(0);
    part->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) {
      if (manifolds[m]->getNumContacts() > 0) return false;
      reach = btMax(reach, manifolds[m]->getContactBreakingThreshold());
    }
  }
  btVector3 low, high;
  shape.getAabb(body.getWorldTransform(), low, high);
  return HeightAbove(plane, low, high) > reach + kClearance;
}

void HandlePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                const btDispatcherInfo& info) {
  // Pairs the dispatcher passes over (both at rest, or filtered out) are most of them.
  if (!dispatcher.needsCollision(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                                 static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject)) ||
      ClearOfPlane(pair))
    return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace engine::solver
