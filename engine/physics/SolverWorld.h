#pragma once
// The solver's dynamics world with the passes over every body that a body at rest does
// not need made to skip it. Private to engine/physics.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::solver {

// Bodies are added with addRigidBody, never as plain collision objects; everything else in
// it (scenery, triggers, the ground) is static and asleep for good, so only bodies can be
// awake or kinematic.
class SolverWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Nothing: no body has a motion state to be told its pose (the physics world copies
  // poses back itself), and the solver's own pass would visit every body for nothing.
  void synchronizeMotionStates() override {}

  // The solver's own passes below walk every collision object, scenery included. The world
  // keeps its bodies apart, and gives a static object its island tag once as it is added,
  // so that these walk the bodies only.
  void addCollisionObject(btCollisionObject* object, int group = btBroadphaseProxy::StaticFilter,
                          int mask = btBroadphaseProxy::AllFilter ^
                                     btBroadphaseProxy::StaticFilter) override;
  void addRigidBody(btRigidBody* body) override;
  void addRigidBody(btRigidBody* body, int group, int mask) override;
  void removeRigidBody(btRigidBody* body) override;
  // Taking an object or a body out moves the world's last object into its place.
  void removeCollisionObject(btCollisionObject* object) override;

  // The boxes of the awake bodies, updated in the order of the world's objects as the
  // solver's own pass does: the broadphase's tree takes its shape from that order.
  void updateAabbs() override;

 protected:
  // Damps and predicts only the bodies that are awake. A sleeping body has no speed, so
  // damping leaves it as it is, and the pose predicted for it is read only once it is awake
  // again, after it has been predicted or integrated anew.
  void predictUnconstraintMotion(btScalar timeStep) override;
  void saveKinematicState(btScalar timeStep) override;
  // The islands' union of touching bodies. The island manager's own passes give every object
  // its island tag and walk every object to do so; a static object's tag and companion are
  // the same in every step (-1 and -2), so they are given once, as it is added.
  void calculateSimulationIslands() override;

 private:
  // The bodies in the order of the world's objects, which sets the islands' numbering.
  // Bodies are added at the end, so the list is sorted again only after a removal.
  const std::vector<btRigidBody*>& InWorldOrder();

  std::vector<btRigidBody*> bodies_;  // every body in the world, kinematic ones too
  bool reordered_ = false;            // an object was taken out since the last sort
};

}  // namespace engine::solver
