#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/FrameSystems.h"
#include "engine/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PairStore.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// One step's events. The lists are kept from step to step for their capacity.
struct Events {
  std::vector<std::pair<Contact, Contact>> collisions;  // for the first side, the second
  std::vector<std::pair<Collider*, Collider*>> entered;
  std::vector<PairStore::Pair> ended;
};

Contact ContactFor(Collider& self, Collider& other, Vec3 point, Vec3 normalTowardsSelf,
                   Vec3 velocity, Vec3 otherVelocity) {
  return {
      &self, &other, other.AttachedRigidbody(), point, normalTowardsSelf, velocity - otherVelocity};
}

void Detect(PhysicsWorld& world, Events& events) {
  PairStore& store = PairStore::Instance();
  events.collisions.clear();
  events.entered.clear();
  for (const PhysicsWorld::Touch& touch : world.Touching()) {
    if (!store.Keep(*touch.first, *touch.second, false)) continue;
    events.collisions.emplace_back(
        ContactFor(*touch.first, *touch.second, touch.point, touch.normal, touch.velocityFirst,
                   touch.velocitySecond),
        ContactFor(*touch.second, *touch.first, touch.point, -touch.normal, touch.velocitySecond,
                   touch.velocityFirst));
  }
  for (const auto& [first, second] : world.TriggerOverlaps())
    if (store.Keep(*first, *second, true)) events.entered.emplace_back(first, second);
  store.EndRound(events.ended);
}

// Returns whether any hook was called.
bool Deliver(const Events& events) {
  bool called = !events.collisions.empty() || !events.entered.empty();
  for (const PairStore::Pair& pair : events.ended) {
    if (!pair.trigger) continue;
    called = true;
    DeliverTriggerLeft(*pair.first, *pair.second);
    DeliverTriggerLeft(*pair.second, *pair.first);
  }
  for (const auto& [forFirst, forSecond] : events.collisions) {
    DeliverCollisionBegan(forFirst);
    DeliverCollisionBegan(forSecond);
  }
  for (const auto& [first, second] : events.entered) {
    DeliverTriggerEntered(*first, *second);
    DeliverTriggerEntered(*second, *first);
  }
  return called;
}

}  // namespace

void StepPhysics(Scene& scene, float delta) {
  PhysicsWorld& world = scene.Physics();
  double& carry = world.Carry();
  carry += std::max(delta, 0.0f);
  // The tolerance keeps a frame of 1/60 s at exactly two steps despite rounding.
  int steps = static_cast<int>(std::floor(carry / Physics::kStep + 1e-6));
  carry = std::max(0.0, carry - steps * Physics::kStep);
  if (steps > Physics::kMaxStepsPerFrame) {
    // A long stall is not caught up: the world runs slow for that frame instead.
    steps = Physics::kMaxStepsPerFrame;
    carry = 0;
  }
  bool onlyStepped = false;  // nothing ran since the last sync but the world's own step
  for (int i = 0; i < steps; ++i) {
    // Hooks of the previous step may have moved, switched off, reshaped or added colliders.
    world.Sync(scene, onlyStepped);
    // An empty world with no pair left to end has nothing to step or report.
    if (world.Empty() && PairStore::Instance().Empty()) continue;
    world.Step(static_cast<float>(Physics::kStep));
    static Events events;
    Detect(world, events);
    onlyStepped = !Deliver(events);
  }
  static std::vector<Rigidbody*> bodies;
  scene.FindComponents(bodies, true);
  for (Rigidbody* body : bodies) body->ClearForce();
}

}  // namespace engine
