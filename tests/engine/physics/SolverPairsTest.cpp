// A body's parts over the ground are passed over while they are clear of it: the same
// scenes stepped with the dispatcher's own handling of every pair and with the world's
// must give the same poses and speeds, bit for bit, in every step.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/SolverPairs.h"
#include "engine/physics/SolverWorld.h"

namespace test {
namespace {

// Passed with zero substeps, this makes stepSimulation run one step of exactly this length, so 360
// calls cover three seconds.
constexpr btScalar kStep = 1.0f / 120;

struct Scene {
  std::string name;
  btTransform groundPose;
  std::vector<btTransform> parts;  // boxes of half size (0.8, 0.25, 2), in the body's space
  btTransform start;
  btVector3 velocity, spin;
  // Steps count from 0, so -1 never matches and the event is left out.
  int kickAt = -1;  // the step at which the body is thrown upwards
  int partAddedAt = -1;
};

// One solver world with a ground plane, a wall and one body of box parts.
struct Solver {
  Solver(const Scene& scene, bool handled) {
    if (handled) dispatcher.setNearCallback(engine::solver::HandlePair);
    world.setGravity({0, -9.81f, 0});
    // At zero, penetrating points are pushed apart by the split impulse, which keeps the push out
    // of the body's velocity.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    ground.setCollisionShape(&plane);
    ground.setWorldTransform(scene.groundPose);
    ground.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world.addCollisionObject(&ground);
    wall.setCollisionShape(&wallShape);
    wall.setWorldTransform(btTransform(btQuaternion::getIdentity(), {4, 1, 0}));
    wall.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world.addCollisionObject(&wall);
    // The parts go in before the inertia is computed, because it is taken from the compound's
    // extents.
    for (const btTransform& part : scene.parts) shape.addChildShape(part, &partShape);
    btVector3 inertia;
    shape.calculateLocalInertia(1000, inertia);
    body = std::make_unique<btRigidBody>(1000, nullptr, &shape, inertia);
    body->setWorldTransform(scene.start);
    // setWorldTransform leaves the interpolation pose alone, and without a motion state it would
    // stay at identity.
    body->setInterpolationWorldTransform(scene.start);
    body->setLinearVelocity(scene.velocity);
    body->setAngularVelocity(scene.spin);
    body->setFriction(0.8f);
    body->setSleepingThresholds(0.05f, 0.05f);
    world.addRigidBody(body.get());
  }
  // Members die in reverse order, so the body and shapes go before the world, which must let go of
  // its objects first.
  ~Solver() {
    world.removeRigidBody(body.get());
    world.removeCollisionObject(&wall);
    world.removeCollisionObject(&ground);
  }

  // The first pair holding the ground decides; with no such pair the answer is false, so the step
  // is not counted as clear.
  bool BodyClearOfGround() {
    btOverlappingPairCache& pairs = *broadphase.getOverlappingPairCache();
    for (int i = 0; i < pairs.getNumOverlappingPairs(); ++i) {
      const btBroadphasePair& pair = pairs.getOverlappingPairArray()[i];
      if (pair.m_pProxy0->m_clientObject == &ground || pair.m_pProxy1->m_clientObject == &ground)
        return engine::solver::ClearOfPlane(pair);
    }
    return false;
  }

  // Points are summed because a manifold can exist with none. Wall contacts count as well as those
  // with the ground.
  int Contacts() const {
    int points = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
      points += dispatcher.getManifoldByIndexInternal(i)->getNumContacts();
    return points;
  }

  // The body's pose and speeds as they are stored.
  std::vector<std::uint32_t> State() const {
    // Comparing bits tells 0.0 from -0.0, which float equality would not. The result has 18 words:
    // nine for the basis and three each for origin, velocity and spin. The cast needs a 32-bit
    // btScalar.
    std::vector<std::uint32_t> bits;
    const auto add = [&](const btVector3& v) {
      for (int axis = 0; axis < 3; ++axis) bits.push_back(std::bit_cast<std::uint32_t>(v[axis]));
    };
    const btTransform& pose = body->getWorldTransform();
    for (int row = 0; row < 3; ++row) add(pose.getBasis()[row]);
    add(pose.getOrigin());
    add(body->getLinearVelocity());
    add(body->getAngularVelocity());
    return bits;
  }

  // Order matters from here: the world is built from the addresses of the four members above it
  // and must be destroyed before them.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraints;
  engine::solver::SolverWorld world{&dispatcher, &broadphase, &constraints, &configuration};
  btStaticPlaneShape plane{{0, 1, 0}, 0};
  btCollisionObject ground;
  btBoxShape wallShape{{0.2f, 1, 3}};
  btCollisionObject wall;
  btBoxShape partShape{{0.8f, 0.25f, 2}};
  // False turns off the compound's bounding tree over its children.
  btCompoundShape shape{false};
  std::unique_ptr<btRigidBody> body;
};

// GoogleTest finds this by argument lookup and prints the name for a failing parameter instead of
// raw bytes.
void PrintTo(const Scene& scene, std::ostream* out) {
  *out << scene.name;
}

btTransform Pose(btQuaternion rotation, btVector3 position) {
  return btTransform(rotation, position);
}

const btTransform kLevel = btTransform::getIdentity();
// The underside lies 0.2 + 0.25 = 0.45 below the body's origin, so a level body starting at height
// 0.45 just touches flat ground, while the cabin's lowest corner is still about 0.46 up.
const btTransform kShell = Pose(btQuaternion::getIdentity(), {0, -0.2f, 0});
const btTransform kCabin = Pose(btQuaternion({0, 0, 1}, 0.05f), {0, 0.3f, -0.3f});

// Trailing numbers fill kickAt, then partAddedAt, so the last scene needs -1 to reach the second.
// By step 20 its body has fallen only about 0.14 m from 1.2 and is still in the air.
const Scene kScenes[] = {
    {"TiltedCarFallsOnACornerAndSlidesIntoAWall",
     kLevel,
     {kShell, kCabin},
     Pose(btQuaternion({1, 0, 1}, 0.4f), {0, 1.5f, 0}),
     {3, 0, 0},
     {0, 2, 1}},
    {"OnePartOnARaisedSlope",
     Pose(btQuaternion({1, 0, 0}, 0.15f), {0, 0.5f, 0}),
     {kLevel},
     Pose(btQuaternion::getIdentity(), {0, 2, 0}),
     {0, 0, 1},
     {0, 0, 0}},
    {"ThrownUpWhileItsPointsAreHeld",
     kLevel,
     {kShell, kCabin},
     Pose(btQuaternion::getIdentity(), {0, 0.45f, 0}),
     {0, 0, 0},
     {0, 0, 0},
     90},
    {"APartAddedInFlight",
     kLevel,
     {kShell},
     Pose(btQuaternion::getIdentity(), {0, 1.2f, 0}),
     {0, 0, 0},
     {0.5f, 0, 0},
     -1,
     20},
};

class SolverPairsTest : public ::testing::TestWithParam<Scene> {};

TEST_P(SolverPairsTest, PassingOverTheClearPairChangesNoPoseOrSpeed) {
  const Scene& scene = GetParam();
  Solver own(scene, false), handled(scene, true);
  int clearSteps = 0, touchingSteps = 0;
  for (int step = 0; step < 360; ++step) {
    // Both solvers get the same change before either steps, or their states would differ for a
    // reason unrelated to the pairs.
    for (Solver* solver : {&own, &handled}) {
      if (step == scene.kickAt) {
        // A sleeping body would not be moved by a new velocity, so it is woken first.
        solver->body->activate(true);
        solver->body->setLinearVelocity({0, 4, 0});
      }
      // Mass and inertia stay as computed without the cabin, in both solvers alike.
      if (step == scene.partAddedAt) solver->shape.addChildShape(kCabin, &solver->partShape);
    }
    // Asked before stepping, so it judges the pose and pairs left by the previous step.
    if (handled.BodyClearOfGround()) ++clearSteps;
    own.world.stepSimulation(kStep, 0, kStep);
    handled.world.stepSimulation(kStep, 0, kStep);
    // Stops at the first differing step, since later ones would only carry the difference on.
    ASSERT_EQ(own.State(), handled.State()) << "step " << step;
    ASSERT_EQ(own.Contacts(), handled.Contacts()) << "step " << step;
    if (handled.Contacts() > 0) ++touchingSteps;
  }
  // These counts keep the comparison from passing on a scene that never has a clear pair or never
  // makes contact.
  EXPECT_GT(clearSteps, 10) << "the body flies clear of the ground for a while";
  EXPECT_GT(touchingSteps, 10) << "and comes to touch it";
  EXPECT_LT(handled.body->getWorldTransform().getOrigin().y(), 1.5f) << "it lands";
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, SolverPairsTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace test
