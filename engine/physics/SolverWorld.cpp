#include "engine/physics/SolverWorld.h"

#include <algorithm>

namespace engine::solver {

void SolverWorld::addRigidBody(btRigidBody* body) {
  btDiscreteDynamicsWorld::addRigidBody(body);
  if (body->getWorldArrayIndex() >= 0) bodies_.push_back(body);
}

void SolverWorld::addRigidBody(btRigidBody* body, int group, int mask) {
  btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
  if (body->getWorldArrayIndex() >= 0) bodies_.push_back(body);
}

void SolverWorld::removeRigidBody(btRigidBody* body) {
  std::erase(bodies_, body);
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

void SolverWorld::updateAabbs() {
  if (getForceUpdateAllAabbs()) {
    btDiscreteDynamicsWorld::updateAabbs();
    return;
  }
  awake_.clear();
  for (btRigidBody* body : bodies_)
    if (body->isActive()) awake_.push_back(body);
  std::sort(awake_.begin(), awake_.end(), [](const btRigidBody* a, const btRigidBody* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
  });
  for (btRigidBody* body : awake_) updateSingleAabb(body);
}

void SolverWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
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
