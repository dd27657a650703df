#pragma once
// The solver's dynamics world with one pass made to skip bodies at rest. Private to
// engine/physics.
#include <btBulletDynamicsCommon.h>

namespace engine::solver {

class SolverWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  // Damps and predicts only the bodies that are awake. A sleeping body has no speed, so
  // damping leaves it as it is, and the pose predicted for it is read only once it is awake
  // again, after it has been predicted or integrated anew.
  void predictUnconstraintMotion(btScalar timeStep) override;
};

}  // namespace engine::solver
