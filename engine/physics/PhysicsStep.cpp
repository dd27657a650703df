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
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

struct Placed {
  Collider* collider;
  Rigidbody* body;  // nullptr for static scenery
  WorldShape shape;
  Bounds bounds;
};

bool Moves(const Rigidbody* body) {
  return body && !body->isKinematic;
}

std::vector<Rigidbody*> MovingBodies(Scene& scene) {
  std::vector<Rigidbody*> bodies;
  for (Rigidbody* body : scene.FindComponents<Rigidbody>())
    if (body->IsActiveAndEnabled() && !body->isKinematic) bodies.push_back(body);
  return bodies;
}

// In scene order, which is what makes the order of events repeatable.
std::vector<Placed> PlaceColliders(Scene& scene) {
  std::vector<Placed> placed;
  for (Collider* collider : scene.FindComponents<Collider>()) {
    if (!collider->IsActiveAndEnabled()) continue;
    const WorldShape shape = collider->Shape();
    placed.push_back({collider, collider->AttachedRigidbody(), shape, shape.GetBounds()});
  }
  return placed;
}

Vec3 Acceleration(const Rigidbody& body) {
  Vec3 acceleration = body.PendingForce() * body.InverseMass();
  if (body.useGravity) acceleration.y -= Physics::kGravity;
  return acceleration;
}

int SubSteps(const std::vector<Rigidbody*>& bodies, float delta) {
  float travel = 0;
  for (const Rigidbody* body : bodies)
    travel = std::max(
        travel, (glm::length(body->velocity) + glm::length(Acceleration(*body)) * delta) * delta);
  return std::clamp(static_cast<int>(std::ceil(travel / Physics::kMaxTravel)), 1,
                    Physics::kMaxSubSteps);
}

void Integrate(Rigidbody& body, float step) {
  body.velocity += Acceleration(body) * step;
  const float kept = std::max(0.0f, 1.0f - body.drag * step);
  body.velocity *= kept;
  body.yawRate *= kept;
  Transform& transform = body.GetTransform();
  transform.SetPosition(transform.Position() + body.velocity * step);
  if (body.yawRate != 0) transform.Rotate({0, 1, 0}, body.yawRate * step, Transform::Space::World);
}

// Lifts each moving body so the lowest point of its solid colliders is on y = 0.
void RestOnGround(const std::vector<Rigidbody*>& bodies, const std::vector<Placed>& placed) {
  for (Rigidbody* body : bodies) {
    Transform& transform = body->GetTransform();
    bool hasSolid = false;
    float lowest = 0;
    for (const Placed& entry : placed) {
      if (entry.body != body || entry.collider->isTrigger) continue;
      lowest = hasSolid ? std::min(lowest, entry.bounds.min.y) : entry.bounds.min.y;
      hasSolid = true;
    }
    if (!hasSolid) lowest = transform.Position().y;
    if (lowest >= 0) continue;
    transform.SetPosition(transform.Position() + Vec3(0, -lowest, 0));
    if (body->velocity.y < 0) body->velocity.y = 0;
  }
}

// Candidate pairs whose bounds come within the contact skin, lower scene index first,
// in scene order. Sorting along x keeps this near linear for spread-out scenery.
std::vector<std::pair<int, int>> NearbyPairs(const std::vector<Placed>& placed) {
  std::vector<int> byX(placed.size());
  for (size_t i = 0; i < placed.size(); ++i) byX[i] = static_cast<int>(i);
  std::sort(byX.begin(), byX.end(),
            [&](int a, int b) { return placed[a].bounds.min.x < placed[b].bounds.min.x; });
  std::vector<std::pair<int, int>> pairs;
  for (size_t i = 0; i < byX.size(); ++i) {
    const Bounds& first = placed[byX[i]].bounds;
    for (size_t j = i + 1; j < byX.size(); ++j) {
      const Bounds& second = placed[byX[j]].bounds;
      if (second.min.x > first.max.x + Physics::kContactSkin) break;
      if (first.Overlaps(second, Physics::kContactSkin))
        pairs.emplace_back(std::min(byX[i], byX[j]), std::max(byX[i], byX[j]));
    }
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

bool CanMeet(const Placed& a, const Placed& b) {
  if (&a.collider->Object() == &b.collider->Object()) return false;
  if (a.body && a.body == b.body) return false;
  return a.collider->isTrigger || b.collider->isTrigger || Moves(a.body) || Moves(b.body);
}

// Pushes the pair apart along `normal` (from a to b) and removes the velocity that
// drives them together; kinematic and static sides do not move.
void Separate(const Placed& a, const Placed& b, const Penetration& penetration) {
  const float inverseA = Moves(a.body) ? a.body->InverseMass() : 0;
  const float inverseB = Moves(b.body) ? b.body->InverseMass() : 0;
  const float inverseSum = inverseA + inverseB;
  if (inverseSum <= 0) return;
  const Vec3 normal = penetration.normal;
  if (penetration.depth > 0) {
    const Vec3 push = normal * (penetration.depth / inverseSum);
    if (inverseA > 0) {
      Transform& transform = a.body->GetTransform();
      transform.SetPosition(transform.Position() - push * inverseA);
    }
    if (inverseB > 0) {
      Transform& transform = b.body->GetTransform();
      transform.SetPosition(transform.Position() + push * inverseB);
    }
  }
  const Vec3 velocityA = a.body ? a.body->velocity : Vec3(0);
  const Vec3 velocityB = b.body ? b.body->velocity : Vec3(0);
  const float closing = glm::dot(velocityB - velocityA, normal);
  if (closing >= 0) return;
  const Vec3 impulse = normal * (-closing / inverseSum);
  if (inverseA > 0) a.body->velocity -= impulse * inverseA;
  if (inverseB > 0) b.body->velocity += impulse * inverseB;
}

struct Began {
  Contact forFirst, forSecond;
};

struct Events {
  std::vector<Began> collisions;
  std::vector<std::pair<Collider*, Collider*>> entered;
  std::vector<PairStore::Pair> ended;
};

Contact ContactFor(const Placed& self, const Placed& other, const Penetration& penetration,
                   Vec3 normalTowardsSelf) {
  const Vec3 velocity = self.body ? self.body->velocity : Vec3(0);
  const Vec3 otherVelocity = other.body ? other.body->velocity : Vec3(0);
  return {self.collider,     other.collider,    other.body,
          penetration.point, normalTowardsSelf, velocity - otherVelocity};
}

Events DetectAndRespond(const std::vector<Placed>& placed) {
  PairStore& store = PairStore::Instance();
  Events events;
  std::vector<std::pair<Collider*, Collider*>> current;
  for (const auto& [i, j] : NearbyPairs(placed)) {
    const Placed& a = placed[i];
    const Placed& b = placed[j];
    if (!CanMeet(a, b)) continue;
    const bool trigger = a.collider->isTrigger || b.collider->isTrigger;
    const Penetration penetration = Overlap(a.shape, b.shape);
    // Solid pairs keep touching within the skin, so resting contact is one contact.
    if (trigger ? penetration.depth <= 0 : penetration.depth <= -Physics::kContactSkin) continue;
    current.emplace_back(a.collider, b.collider);
    const bool isNew = !store.Contains(*a.collider, *b.collider);
    if (isNew) store.Add(*a.collider, *b.collider, trigger);
    if (trigger) {
      if (isNew) events.entered.emplace_back(a.collider, b.collider);
      continue;
    }
    if (isNew)
      events.collisions.push_back({ContactFor(a, b, penetration, -penetration.normal),
                                   ContactFor(b, a, penetration, penetration.normal)});
    Separate(a, b, penetration);
  }
  events.ended = store.KeepOnly(current);
  return events;
}

void Deliver(const Events& events) {
  for (const PairStore::Pair& pair : events.ended) {
    if (!pair.trigger) continue;
    DeliverTriggerLeft(*pair.first, *pair.second);
    DeliverTriggerLeft(*pair.second, *pair.first);
  }
  for (const Began& began : events.collisions) {
    DeliverCollisionBegan(began.forFirst);
    DeliverCollisionBegan(began.forSecond);
  }
  for (const auto& [first, second] : events.entered) {
    DeliverTriggerEntered(*first, *second);
    DeliverTriggerEntered(*second, *first);
  }
}

}  // namespace

void StepPhysics(Scene& scene, float delta) {
  const float clamped = std::max(delta, 0.0f);
  const std::vector<Rigidbody*> bodies = MovingBodies(scene);
  const int steps = SubSteps(bodies, clamped);
  const float step = clamped / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    // Hooks of the previous sub-step may have switched bodies off.
    for (Rigidbody* body : bodies)
      if (body->IsActiveAndEnabled() && !body->isKinematic) Integrate(*body, step);
    RestOnGround(bodies, PlaceColliders(scene));
    // Events are delivered after the pairs are stored, so hooks that move, switch off
    // or add colliders take effect in the next sub-step.
    Deliver(DetectAndRespond(PlaceColliders(scene)));
  }
  for (Rigidbody* body : scene.FindComponents<Rigidbody>(true)) body->ClearForce();
}

}  // namespace engine
