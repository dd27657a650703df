#pragma once
// The solver's dynamics world with the passes over every body that a body at rest does
// not need made to skip it. Private to engine/physics.
#include <btBulletDynamicsCommon.h>

namespace engine::solver {

class SolverWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Nothing: no body has a motion state to be told its pose (the physics world copies
  // poses back itself), and the solver's own pass would visit every body for nothing.
  void synchronizeMotionStates() override {}

 protected:
  // Damps and predicts only the bodies that are awake. A sleeping body has no speed, so
  // damping leaves it as it is, and the pose predicted for it is read only once it is awake
  // again, after it has been predicted or integrated anew.
  void predictUnconstraintMotion(btScalar timeStep) override;
};

}  // namespace engine::solver
