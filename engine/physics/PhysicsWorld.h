#pragma once
// The solver's world of one scene: a solver object for every active collider and body,
// kept in line with the scene before each step and copied back onto the objects after
// it. Only the physics sources use this; the rules it keeps are in Physics.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Transform.h"

namespace engine {

class Collider;
class Rigidbody;
class Scene;
struct BoxSweep;
struct RaycastHit;

class PhysicsWorld {
 public:
  // Two solid colliders in contact after a step, `first` earlier in scene order.
  struct Touch {
    Collider* first;
    Collider* second;
    Vec3 point;          // world space, between the surfaces
    Vec3 normal;         // unit, from `second` towards `first`
    Vec3 velocityFirst;  // of each side's body before the step; 0 for scenery
    Vec3 velocitySecond;
  };

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Adds, updates and drops solver objects so they match the scene's active colliders,
  // bodies and wheel sets; teleports bodies whose objects were moved by their owners.
  // Which colliders, bodies and wheel sets take part is looked up again only when the
  // scene's physics version changed (or a collider became or stopped being a trigger).
  // `onlyStepped`: nothing but this world's step ran since the last Sync (no hook, no game
  // code), so no collider's own numbers can have changed; only what moved is looked at.
  void Sync(Scene& scene, bool onlyStepped = false);
  // Sync for a query: nothing to do while no transform that carries a physics part has
  // been set and the scene's version has stayed since the last Sync, as between two
  // queries of one component or with only the camera moved in between.
  void SyncForQuery(Scene& scene);
  // One solver step of `seconds`, with the bodies' pending forces and the wheel
  // controls applied; then the moved bodies and wheels are copied back.
  void Step(float seconds);
  // Solid pairs touching now, and trigger pairs overlapping now, in scene order. The
  // lists are the world's own, valid until the next call.
  const std::vector<Touch>& Touching();
  const std::vector<std::pair<Collider*, Collider*>>& TriggerOverlaps();
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                    bool hitTriggers, const Rigidbody* ignore) const;
  std::optional<RaycastHit> BoxCast(const BoxSweep& sweep) const;

  // No collider or body takes part (as of the last Sync): a step would do nothing.
  bool Empty() const;

  // Time carried over to the next frame, less than one step.
  double& Carry() { return carry_; }

  // Called by colliders and bodies as they are freed.
  void Forget(const Collider& collider);
  void Forget(const Rigidbody& body);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  double carry_ = 0;
  std::uint64_t syncedStamp_ = 0;  // the latest physics transform stamp when Sync last ran
  std::uint64_t syncedVersion_ = 0;
};

}  // namespace engine
