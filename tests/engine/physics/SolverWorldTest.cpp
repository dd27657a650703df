// The world's own passes over its bodies (bounding boxes, kinematic states, islands)
// walk only the bodies, not the scenery: a scene stepped in it and in the solver's stock
// world must give the same poses, speeds and broadphase boxes, bit for bit, in every step.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/SolverWorld.h"

namespace test {
namespace {

constexpr btScalar kStep = 1.0f / 120;

// Scenery, ground and triggers are static and asleep for good, as the physics world has them.
void AddScenery(btDiscreteDynamicsWorld& world, btCollisionObject& object, btCollisionShape& shape,
                btVector3 at) {
  object.setCollisionShape(&shape);
  object.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
  object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  object.forceActivationState(ISLAND_SLEEPING);
  world.addCollisionObject(&object);
}

template <class World>
struct Scene {
  Scene() {
    world.setGravity({0, -9.81f, 0});
    world.setForceUpdateAllAabbs(false);
    AddScenery(world, ground, plane, {0, 0, 0});
    for (int i = 0; i < 6; ++i) AddScenery(world, posts[i], post, {-6.0f + 2.5f * i, 0.5f, 3});
    for (int i = 0; i < 4; ++i) {
      boxes[i] = std::make_unique<btRigidBody>(10, nullptr, &box, btVector3(2, 2, 2));
      boxes[i]->setWorldTransform(
          btTransform(btQuaternion({0, 1, 0}, 0.3f * i), {-3.0f + 2 * i, 0.8f, 0}));
      boxes[i]->setSleepingThresholds(0.05f, 0.05f);
      world.addRigidBody(boxes[i].get());
    }
    // A kinematic pusher, as a body set kinematic is: no mass, never asleep.
    pusher = std::make_unique<btRigidBody>(0, nullptr, &box);
    pusher->setCollisionFlags(pusher->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    pusher->forceActivationState(DISABLE_DEACTIVATION);
    pusher->setWorldTransform(btTransform(btQuaternion::getIdentity(), {-8, 0.6f, 0}));
    world.addRigidBody(pusher.get());
  }
  ~Scene() {
    world.removeRigidBody(pusher.get());
    for (auto& body : boxes)
      if (body->getWorldArrayIndex() >= 0) world.removeRigidBody(body.get());
    for (auto& object : posts) world.removeCollisionObject(&object);
    world.removeCollisionObject(&ground);
  }

  void Step(int step) {
    // The pusher drives through the row of boxes; one box leaves the world, which reorders
    // the world's list of objects; a resting box is woken by a push.
    btTransform pose = pusher->getWorldTransform();
    pose.getOrigin() += btVector3(2 * kStep, 0, 0);
    pusher->setWorldTransform(pose);
    if (step == 200) world.removeRigidBody(boxes[1].get());
    if (step == 500) {
      boxes[3]->activate(true);
      boxes[3]->applyCentralImpulse({0, 40, 15});
    }
    world.stepSimulation(kStep, 0, kStep);
  }

  std::vector<std::uint32_t> State() const {
    std::vector<std::uint32_t> bits;
    const auto add = [&](const btVector3& v) {
      for (int axis = 0; axis < 3; ++axis) bits.push_back(std::bit_cast<std::uint32_t>(v[axis]));
    };
    for (const btRigidBody* body :
         {boxes[0].get(), boxes[1].get(), boxes[2].get(), boxes[3].get(), pusher.get()}) {
      const btTransform& pose = body->getWorldTransform();
      for (int row = 0; row < 3; ++row) add(pose.getBasis()[row]);
      add(pose.getOrigin());
      add(body->getLinearVelocity());
      add(body->getAngularVelocity());
      bits.push_back(static_cast<std::uint32_t>(body->getActivationState()));
      if (const btBroadphaseProxy* proxy = body->getBroadphaseHandle()) {
        add(proxy->m_aabbMin);
        add(proxy->m_aabbMax);
      }
    }
    return bits;
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraints;
  World world{&dispatcher, &broadphase, &constraints, &configuration};
  btStaticPlaneShape plane{{0, 1, 0}, 0};
  btBoxShape post{{0.3f, 0.5f, 0.3f}};
  btBoxShape box{{0.5f, 0.5f, 0.5f}};
  btCollisionObject ground;
  btCollisionObject posts[6];
  std::unique_ptr<btRigidBody> boxes[4];
  std::unique_ptr<btRigidBody> pusher;
};

TEST(SolverWorldTest, StepsAsTheStockWorldBitForBit) {
  Scene<btDiscreteDynamicsWorld> stock;
  Scene<engine::solver::SolverWorld> own;
  int asleep = 0;
  for (int step = 0; step < 900; ++step) {
    stock.Step(step);
    own.Step(step);
    ASSERT_EQ(stock.State(), own.State()) << "step " << step;
    if (!own.boxes[2]->isActive()) ++asleep;
  }
  EXPECT_GT(asleep, 0) << "a box comes to rest before the pusher reaches it";
  EXPECT_GT(own.boxes[2]->getWorldTransform().getOrigin().x(), 2.0f) << "the pusher moved a box";
}

}  // namespace
}  // namespace test
