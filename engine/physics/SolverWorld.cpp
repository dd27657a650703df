/*
 * Keeps the bodies in a list beside the world's own object array, and runs a step's passes over
 * that list. Adding appends to it and a removal marks its order stale; the box and island passes
 * put it right before they depend on it. The island pass numbers the moving bodies, unites those
 * that touch or are joined, then writes each one's island back.
 */
#include "engine/physics/SolverWorld.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace engine::solver {

void SolverWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
  btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
  if (object->isStaticOrKinematicObject()) {
    object->setIslandTag(-1);
    object->setCompanionId(-2);
  }
}

void SolverWorld::addRigidBody(btRigidBody* body) {
  btDiscreteDynamicsWorld::addRigidBody(body);
  // The library leaves out a body that has no collision shape; its index then stays negative, and
  // it must not enter the list either.
  if (body->getWorldArrayIndex() >= 0) bodies_.push_back(body);
}

void SolverWorld::addRigidBody(btRigidBody* body, int group, int mask) {
  btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
  if (body->getWorldArrayIndex() >= 0) bodies_.push_back(body);
}

void SolverWorld::removeRigidBody(btRigidBody* body) {
  std::erase(bodies_, body);
  btDiscreteDynamicsWorld::removeRigidBody(body);
  reordered_ = true;  // the library takes a body out without the call below
}

// The library hands a rigid body on to removeRigidBody, so a body taken out this way leaves the
// list too.
void SolverWorld::removeCollisionObject(btCollisionObject* object) {
  btDiscreteDynamicsWorld::removeCollisionObject(object);
  reordered_ = true;
}

// With A, B and C at places 1, 3 and 4, taking out the object at 2 moves C there, and the list
// becomes A, C, B.
const std::vector<btRigidBody*>& SolverWorld::InWorldOrder() {
  if (!reordered_) return bodies_;
  reordered_ = false;
  std::sort(bodies_.begin(), bodies_.end(), [](const btRigidBody* a, const btRigidBody* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
  });
  return bodies_;
}

void SolverWorld::updateAabbs() {
  if (getForceUpdateAllAabbs()) {
    btDiscreteDynamicsWorld::updateAabbs();
    return;
  }
  for (btRigidBody* body : InWorldOrder())
    if (body->isActive()) updateSingleAabb(body);
}

void SolverWorld::calculateSimulationIslands() {
  btSimulationIslandManager& islands = *getSimulationIslandManager();
  btUnionFind& unions = islands.getUnionFind();
  // Numbered as the manager numbers them: the moving bodies in the world's order.
  int count = 0;
  for (btRigidBody* body : InWorldOrder()) {
    // Only moving bodies use up a number: moving, kinematic, moving gives tags 0 and 1 and a count
    // of 2. The unions below use the tags as element indices.
    if (!body->isStaticOrKinematicObject()) body->setIslandTag(count++);
    body->setCompanionId(-1);
    body->setHitFraction(1);
  }
  islands.initUnionFind(count);
  islands.findUnions(getDispatcher(), this);
  for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
    const btCollisionObject* a = m_predictiveManifolds[i]->getBody0();
    const btCollisionObject* b = m_predictiveManifolds[i]->getBody1();
    // Fixed bodies never link islands, or everything touching the same floor would become one
    // island.
    if (a && !a->isStaticOrKinematicObject() && b && !b->isStaticOrKinematicObject())
      unions.unite(a->getIslandTag(), b->getIslandTag());
  }
  for (int i = 0; i < m_constraints.size(); ++i) {
    const btTypedConstraint& constraint = *m_constraints[i];
    const btRigidBody& a = constraint.getRigidBodyA();
    const btRigidBody& b = constraint.getRigidBodyB();
    if (constraint.isEnabled() && !a.isStaticOrKinematicObject() && !b.isStaticOrKinematicObject())
      unions.unite(a.getIslandTag(), b.getIslandTag());
  }
  // Each moving body's tag becomes its island, and the island's element the body's place
  // in the world, which the manager's island walk reads.
  int index = 0;
  // The list is still in the order sorted above, so counting the moving bodies again gives each
  // the element it was numbered with.
  for (btRigidBody* body : bodies_) {
    if (body->isStaticOrKinematicObject()) {
      body->setIslandTag(-1);
      body->setCompanionId(-2);
      continue;
    }
    body->setIslandTag(unions.find(index));
    // This overwrites the set's size, which unite adds up, so it must follow the last union.
    unions.getElement(index).m_sz = body->getWorldArrayIndex();
    body->setCompanionId(-1);
    ++index;
  }
}

void SolverWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    // The library's list leaves out static bodies but holds kinematic ones, which are not to be
    // moved by their velocity.
    if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
    body.applyDamping(timeStep);
    body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
  }
}

void SolverWorld::saveKinematicState(btScalar timeStep) {
  for (btRigidBody* body : bodies_)
    if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
      body->saveKinematicState(timeStep);
}

}  // namespace engine::solver
