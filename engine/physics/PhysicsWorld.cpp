#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>

#include "engine/Scene.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryBroadphase.h"
#include "engine/physics/QueryMemo.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SolverPairs.h"
#include "engine/physics/SolverParts.h"
#include "engine/physics/SolverWorld.h"
#include "engine/physics/VehicleWheels.h"

namespace engine {

using namespace solver;

namespace {

// A scene holds tens of colliders, not thousands: Bullet's default pools of 4096
// manifolds and algorithms cost more to set up for each scene than the scene uses. A
// full pool falls back to the heap, so this only sizes the first allocation.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 128;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
  return info;
}

// Scenery, triggers and the ground never move by themselves: marked asleep, the solver
// neither refreshes their bounding boxes every step nor tests them against sleeping
// bodies. Moving one updates its box at once (Place).
void RestForGood(btCollisionObject& object) {
  object.forceActivationState(ISLAND_SLEEPING);
}

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  QueryBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraintSolver;
  SolverWorld world{&dispatcher, &broadphase, &constraintSolver, &configuration};
  btStaticPlaneShape groundShape{{0, 1, 0}, 0};
  btCollisionObject ground;

  std::map<const Rigidbody*, std::unique_ptr<BodyEntry>> bodies;
  std::map<const Collider*, std::unique_ptr<LoneEntry>> lones;
  std::vector<BodyEntry*> bodyOrder;     // simulated bodies in scene order
  std::vector<LoneEntry*> triggerOrder;  // triggers in scene order
  long nextSerial = 0;

  // What takes part, as found at the scene version `viewVersion`; each slot is the map's
  // entry for it, which stays put until the entry is dropped (which clears `viewValid`).
  struct LoneView {
    Collider* collider;
    Rigidbody* body;
    std::unique_ptr<LoneEntry>* slot;
  };
  // A lone view's own numbers (centre, then size) as last brought in line, beside where
  // the collider keeps them: every sync compares them in one pass.
  struct Watch {
    const Vec3* center;
    std::span<const float> size;
    float seen[6];
  };
  struct BodyView {
    Rigidbody* body;
    std::vector<Collider*> parts;  // in scene order
    std::unique_ptr<BodyEntry>* slot;
  };
  struct WheelView {
    VehicleWheels* wheels;
    Rigidbody* body;
  };
  struct Taking {
    Collider* collider;
    bool trigger;  // as it was when the view was made
  };
  bool viewValid = false;
  std::uint64_t viewVersion = 0;
  std::vector<Taking> taking;  // every active, enabled collider in scene order
  std::vector<LoneView> loneViews;
  // Each transform on the way from a lone view's object up to its root, with the view's
  // index, sorted: what a moved transform can have moved.
  std::vector<std::pair<const Transform*, std::size_t>> loneChains;
  std::vector<Watch> watches;           // per lone view
  std::vector<std::size_t> movedViews;  // below a transform set since the last sync
  std::uint64_t movesRead = 0;          // how many of the transforms' noted moves were looked at
  std::vector<BodyView> bodyViews;      // in scene order of the bodies
  std::vector<WheelView> wheelViews;

  // Room reused from step to step.
  std::vector<Collider*> sceneColliders;
  std::vector<Rigidbody*> sceneBodies;
  std::vector<VehicleWheels*> sceneWheels;
  std::vector<ColliderGeometry> local;
  std::vector<Touch> touches;
  std::vector<std::pair<Collider*, Collider*>> overlaps;
  // Bumped whenever something that is not an awake body appears, goes or is moved: a
  // trigger's last overlaps hold while the epoch stays and nothing awake comes near.
  std::uint64_t restEpoch = 1;
  // Bumped with the epoch and after every step in which a body moved: while it stays,
  // a query asked again meets the same things in the same places.
  std::uint64_t queryStamp = 1;
  QueryMemo<RayQuery> rays;
  QueryMemo<BoxSweep> sweeps;
  struct Mover {
    const Rigidbody* body;
    btVector3 low, high;
  };
  std::vector<Mover> movers;  // awake bodies and the triggers they carry

  Impl() {
    world.setGravity({0, -Physics::kGravity, 0});
    dispatcher.setNearCallback(HandlePair);
    // Overlaps are undone by moving the bodies apart, never by pushing them back with
    // speed: a car that hits a wall stops at it instead of bouncing off.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // Only awake bodies move; whatever else is moved updates its own box.
    world.setForceUpdateAllAabbs(false);
    ground.setCollisionShape(&groundShape);
    ground.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    RestForGood(ground);
    ground.setFriction(kFriction);
    world.addCollisionObject(&ground, kGround, kGroundMeets);
  }
  ~Impl() {
    for (auto& [body, entry] : bodies) Drop(*entry);
    for (auto& [collider, entry] : lones) Drop(*entry);
    world.removeCollisionObject(&ground);
  }

  void Stir() {
    ++restEpoch;
    ++queryStamp;
  }

  void Drop(BodyEntry& entry) {
    Stir();
    DropVehicle(entry);
    world.removeRigidBody(entry.solver.get());
    entry.body->world_ = nullptr;
    for (Collider* part : entry.parts) part->world_ = nullptr;
  }
  void Drop(LoneEntry& entry) {
    Stir();
    world.removeCollisionObject(entry.solver.get());
    entry.collider->world_ = nullptr;
  }
  void DropVehicle(BodyEntry& entry) {
    if (!entry.vehicle) return;
    world.removeAction(entry.vehicle->vehicle.get());
    entry.vehicle.reset();
  }

  static int IndexOf(const Collider* collider) { return collider->sceneIndex_; }

  bool ViewCurrent(const Scene& scene) const {
    if (!viewValid || viewVersion != scene.PhysicsVersion()) return false;
    return std::all_of(taking.begin(), taking.end(), [](const Taking& taken) {
      return taken.collider->isTrigger == taken.trigger;
    });
  }

  void MakeView(Scene& scene) {
    Stir();
    taking.clear();
    loneViews.clear();
    watches.clear();
    bodyViews.clear();
    wheelViews.clear();
    std::vector<std::pair<Rigidbody*, std::vector<Collider*>>> parts;
    scene.FindComponents(sceneColliders);
    for (Collider* collider : sceneColliders) {
      if (!collider->IsActiveAndEnabled()) continue;
      collider->sceneIndex_ = static_cast<int>(taking.size());
      taking.push_back({collider, collider->isTrigger});
      Rigidbody* body = collider->AttachedRigidbody();
      if (body && !collider->isTrigger) {
        auto held = std::find_if(parts.begin(), parts.end(),
                                 [&](const auto& entry) { return entry.first == body; });
        if (held == parts.end()) held = parts.insert(parts.end(), {body, {}});
        held->second.push_back(collider);
        continue;
      }
      loneViews.push_back({collider, body, &lones[collider]});
      watches.push_back({&collider->center, collider->SizeNumbers(), {}});
    }
    loneChains.clear();
    for (std::size_t i = 0; i < loneViews.size(); ++i)
      for (const SceneObject* object = &loneViews[i].collider->Object(); object;
           object = object->Parent())
        loneChains.emplace_back(&object->GetTransform(), i);
    std::sort(loneChains.begin(), loneChains.end());

    scene.FindComponents(sceneBodies);
    for (Rigidbody* body : sceneBodies) {
      if (!body->IsActiveAndEnabled()) continue;
      const auto held = std::find_if(parts.begin(), parts.end(),
                                     [&](const auto& entry) { return entry.first == body; });
      if (held != parts.end()) bodyViews.push_back({body, std::move(held->second), &bodies[body]});
    }
    scene.FindComponents(sceneWheels);
    for (VehicleWheels* wheels : sceneWheels) {
      Rigidbody* body = wheels->GetComponent<Rigidbody>();
      if (wheels->IsActiveAndEnabled() && body) wheelViews.push_back({wheels, body});
    }
    viewVersion = scene.PhysicsVersion();
    viewValid = true;
  }

  // Brings the solver objects of the view in line with the scene. Of the lone colliders,
  // only those whose own numbers changed or that lie below a transform set since the
  // last sync can have (only the latter after nothing but a step, `onlyStepped`): the
  // others are left as they are, unless more transforms were set than the log of moves
  // holds (`moves` is its count now) or the view is new.
  void SyncView(std::uint64_t moves, bool newView, bool onlyStepped) {
    const bool everyLone = newView || moves - movesRead > Transform::kMoveLog;
    if (everyLone) {
      for (std::size_t i = 0; i < loneViews.size(); ++i) SyncLoneView(i);
    } else {
      for (std::uint64_t n = movesRead; n < moves; ++n) MarkMoved(Transform::PhysicsMove(n));
      for (std::size_t i : movedViews) SyncLoneView(i);
      if (!onlyStepped)
        for (std::size_t i = 0; i < watches.size(); ++i)
          if (!SameOwnNumbers(watches[i])) SyncLoneView(i);
    }
    movedViews.clear();
    movesRead = moves;
    bodyOrder.clear();
    for (const BodyView& view : bodyViews) SyncBody(*view.body, view.parts, *view.slot);
    for (const WheelView& view : wheelViews) {
      const auto entry = bodies.find(view.body);
      if (entry != bodies.end() && entry->second->seen) SyncVehicle(*entry->second, *view.wheels);
    }
  }

  // Drops the solver objects of what left the view, in the order they were made, so the
  // solver's lists stay the same run to run.
  void DropUnseen() {
    struct Gone {
      long serial;
      const Rigidbody* body;
      const Collider* collider;
    };
    std::vector<Gone> gone;
    for (auto& [body, entry] : bodies) {
      if (!entry->seen)
        gone.push_back({entry->serial, body, nullptr});
      else if (entry->vehicle && !entry->vehicle->seen)
        DropVehicle(*entry);
    }
    for (auto& [collider, entry] : lones)
      if (!entry->seen) gone.push_back({entry->serial, nullptr, collider});
    std::sort(gone.begin(), gone.end(),
              [](const Gone& a, const Gone& b) { return a.serial < b.serial; });
    for (const Gone& drop : gone) {
      if (drop.body) {
        Drop(*bodies[drop.body]);
        bodies.erase(drop.body);
      } else {
        Drop(*lones[drop.collider]);
        lones.erase(drop.collider);
      }
    }
  }

  // ---- scenery and triggers: one solver object per collider

  void MarkMoved(const Transform* moved) {
    auto below = std::lower_bound(loneChains.begin(), loneChains.end(),
                                  std::pair<const Transform*, std::size_t>(moved, 0));
    for (; below != loneChains.end() && below->first == moved; ++below)
      movedViews.push_back(below->second);
  }

  void SyncLoneView(std::size_t i) {
    const LoneView& view = loneViews[i];
    SyncLone(*view.collider, view.body, *view.slot);
    Watch& watch = watches[i];
    std::memcpy(watch.seen, watch.center, sizeof(Vec3));
    std::memcpy(watch.seen + 3, watch.size.data(), watch.size.size_bytes());
  }

  // Whether the collider's centre and size are bit for bit those last brought in line
  // (its trigger flag is the view's own, see ViewCurrent). Other bits send the collider
  // through SyncLone, which compares them as numbers.
  static bool SameOwnNumbers(const Watch& watch) {
    if (std::memcmp(watch.center, watch.seen, sizeof(Vec3)) != 0) return false;
    return watch.size.size() == 3
               ? std::memcmp(watch.size.data(), watch.seen + 3, sizeof(Vec3)) == 0
               : std::memcmp(watch.size.data(), watch.seen + 3, sizeof(float)) == 0;
  }

  // Whether `entry` was placed from the transforms and numbers `collider` has now.
  static bool StillPlaced(const LoneEntry& entry, const Collider& collider) {
    return entry.stamp != 0 && entry.stamp == collider.GetTransform().ChainStamp() &&
           entry.ownShape == collider.OwnShape();
  }

  void SyncLone(Collider& collider, Rigidbody* body, std::unique_ptr<LoneEntry>& slot) {
    if (slot && slot->trigger == collider.isTrigger && StillPlaced(*slot, collider)) {
      slot->body = body;
      slot->seen = true;
      return;
    }
    const ColliderGeometry geometry = collider.Geometry();
    if (slot && slot->trigger != collider.isTrigger) {
      Drop(*slot);
      slot.reset();
    }
    if (!slot) {
      slot = std::make_unique<LoneEntry>();
      slot->collider = &collider;
      slot->serial = nextSerial++;
      slot->trigger = collider.isTrigger;
      slot->geometry = geometry;
      slot->shape = MakeShape(geometry);
      slot->solver = std::make_unique<btCollisionObject>();
      slot->solver->setCollisionShape(slot->shape.get());
      slot->solver->setWorldTransform(ToBt(geometry.position, geometry.rotation));
      slot->solver->setUserPointer(slot.get());
      slot->solver->setUserIndex(kLoneTag);
      slot->solver->setFriction(kFriction);
      int flags = btCollisionObject::CF_STATIC_OBJECT;
      if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      slot->solver->setCollisionFlags(flags);
      RestForGood(*slot->solver);
      Stir();
      world.addCollisionObject(slot->solver.get(), collider.isTrigger ? kTriggers : kScenery,
                               collider.isTrigger ? kTriggersMeet : kSceneryMeets);
      collider.world_ = owner;
    } else if (!(slot->geometry == geometry)) {
      Place(*slot, geometry);
    }
    slot->stamp = collider.GetTransform().ChainStamp();
    slot->ownShape = collider.OwnShape();
    slot->body = body;
    slot->seen = true;
  }

  // Places a collider again. Triggers carried by awake bodies move every step and are
  // looked at as movers instead of stirring the epoch.
  void Place(LoneEntry& entry, const ColliderGeometry& geometry, bool stir = true) {
    if (stir) Stir();
    ++entry.placements;
    if (!SameSize(entry.geometry, geometry)) {
      entry.shape = MakeShape(geometry);
      entry.solver->setCollisionShape(entry.shape.get());
    }
    entry.geometry = geometry;
    entry.solver->setWorldTransform(ToBt(geometry.position, geometry.rotation));
    world.updateSingleAabb(entry.solver.get());
  }

  // ---- bodies: one solver body per Rigidbody, its solid colliders as parts

  // Takes down what the body's pose and layout are made from now.
  static void Remember(BodyEntry& entry) {
    entry.poseStamp = entry.body->GetTransform().ChainStamp();
    entry.partStamps.clear();
    entry.partShapes.clear();
    for (const Collider* part : entry.parts) {
      entry.partStamps.push_back(part->GetTransform().ChainStamp());
      entry.partShapes.push_back(part->OwnShape());
    }
  }
  // Whether nothing the body's pose and layout are made from changed since Remember.
  static bool Unchanged(const BodyEntry& entry, const std::vector<Collider*>& parts) {
    if (entry.poseStamp == 0 || entry.parts.size() != parts.size()) return false;
    const Transform& pose = entry.body->GetTransform();
    if (pose.ChainStamp() != entry.poseStamp) return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (parts[i] != entry.parts[i] || !(parts[i]->OwnShape() == entry.partShapes[i]))
        return false;
      // A part on the body's own object was taken down with the same stamp as the pose.
      const Transform& placed = parts[i]->GetTransform();
      if (&placed != &pose && placed.ChainStamp() != entry.partStamps[i]) return false;
    }
    return true;
  }

  void SyncBody(Rigidbody& body, const std::vector<Collider*>& parts,
                std::unique_ptr<BodyEntry>& slot) {
    const bool unchanged = slot && Unchanged(*slot, parts);
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    if (!unchanged) {
      const Transform& transform = body.GetTransform();
      position = transform.Position();
      rotation = transform.Rotation();
      local.clear();
      for (Collider* part : parts)
        local.push_back(InBodySpace(part->Geometry(), position, rotation));
      if (!slot || slot->parts != parts || !SameLayout(slot->local, local))
        Build(body, slot, parts, local, position, rotation);
    }
    BodyEntry& entry = *slot;
    if (entry.mass != body.mass || entry.kinematic != body.isKinematic ||
        entry.gravity != body.useGravity) {
      Stir();
      world.removeRigidBody(entry.solver.get());
      Configure(entry);
      Add(entry);
    }
    if (body.drag != entry.drag || body.angularDrag != entry.angularDrag) {
      entry.solver->setDamping(std::clamp(body.drag, 0.0f, 1.0f),
                               std::clamp(body.angularDrag, 0.0f, 1.0f));
      entry.drag = body.drag;
      entry.angularDrag = body.angularDrag;
    }
    if (!unchanged && (position != entry.placedPosition || rotation != entry.placedRotation)) {
      Stir();
      const btTransform pose = ToBt(position + rotation * entry.centerOfMass, rotation);
      entry.solver->setWorldTransform(pose);
      // A kinematic body's move is its motion; anything else is a teleport.
      if (!entry.kinematic) entry.solver->setInterpolationWorldTransform(pose);
      entry.solver->activate(true);
      world.updateSingleAabb(entry.solver.get());
      entry.placedPosition = position;
      entry.placedRotation = rotation;
    }
    if (body.velocityChanged_) {
      if (!entry.kinematic) {
        entry.solver->setLinearVelocity(ToBt(body.velocity_));
        entry.solver->setAngularVelocity(ToBt(body.angularVelocity_));
        entry.solver->activate(true);
      }
      body.velocityChanged_ = false;
    }
    if (!unchanged) Remember(entry);
    entry.seen = true;
    bodyOrder.push_back(&entry);
  }

  void Build(Rigidbody& body, std::unique_ptr<BodyEntry>& slot, const std::vector<Collider*>& parts,
             const std::vector<ColliderGeometry>& local, Vec3 position, Quat rotation) {
    if (slot) {
      DropVehicle(*slot);
      world.removeRigidBody(slot->solver.get());
    } else {
      slot = std::make_unique<BodyEntry>();
      slot->serial = nextSerial++;
    }
    Stir();
    BodyEntry& entry = *slot;
    entry.body = &body;
    entry.parts = parts;
    entry.local = local;
    entry.centerOfMass = CenterOfMass(entry.local);
    entry.childShapes.clear();
    entry.shape = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
    for (const ColliderGeometry& geometry : entry.local) {
      entry.childShapes.push_back(MakeShape(geometry));
      entry.shape->addChildShape(ToBt(geometry.position - entry.centerOfMass, geometry.rotation),
                                 entry.childShapes.back().get());
    }
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, entry.shape.get());
    info.m_friction = kFriction;
    entry.solver = std::make_unique<btRigidBody>(info);
    entry.drag = entry.angularDrag = -1;  // the new solver body is damped at the next sync
    entry.solver->setUserPointer(&entry);
    entry.solver->setUserIndex(kBodyTag);
    entry.solver->setSleepingThresholds(kSleepLinear, kSleepAngular);
    // Swept tests for anything that moves more than its own half thickness in one step,
    // so fast bodies do not pass through thin walls.
    const float thinnest = Thinnest(entry.local);
    entry.solver->setCcdMotionThreshold(thinnest);
    entry.solver->setCcdSweptSphereRadius(thinnest * 0.9f);
    const btTransform pose = ToBt(position + rotation * entry.centerOfMass, rotation);
    entry.solver->setWorldTransform(pose);
    entry.solver->setInterpolationWorldTransform(pose);
    entry.placedPosition = position;
    entry.placedRotation = rotation;
    Configure(entry);
    if (!entry.kinematic) {
      entry.solver->setLinearVelocity(ToBt(body.velocity_));
      entry.solver->setAngularVelocity(ToBt(body.angularVelocity_));
    }
    body.velocityChanged_ = false;
    Add(entry);
    body.world_ = owner;
    for (Collider* part : parts) part->world_ = owner;
  }

  void Configure(BodyEntry& entry) {
    Rigidbody& body = *entry.body;
    entry.mass = body.mass;
    entry.kinematic = body.isKinematic;
    entry.gravity = body.useGravity;
    btRigidBody& solver = *entry.solver;
    int flags = solver.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (entry.kinematic) {
      solver.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      solver.setMassProps(0, {0, 0, 0});
      solver.setLinearVelocity({0, 0, 0});
      solver.setAngularVelocity({0, 0, 0});
      solver.forceActivationState(DISABLE_DEACTIVATION);
    } else {
      solver.setCollisionFlags(flags);
      const float mass = std::max(body.mass, 0.001f);
      btVector3 inertia;
      entry.shape->calculateLocalInertia(mass, inertia);
      solver.setMassProps(mass, inertia);
      solver.forceActivationState(ACTIVE_TAG);
      solver.activate(true);
    }
    solver.updateInertiaTensor();
    solver.setFlags(entry.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  }

  void Add(BodyEntry& entry) {
    world.addRigidBody(entry.solver.get(), kBodies, kBodiesMeet);
    // Adding sets the world's gravity; a body without gravity takes it off again.
    if (!entry.gravity) entry.solver->setGravity({0, 0, 0});
  }

  // ---- wheels

  void SyncVehicle(BodyEntry& entry, VehicleWheels& wheels) {
    if (entry.kinematic) {
      DropVehicle(entry);
      return;
    }
    if (!entry.vehicle || entry.vehicle->wheels != &wheels ||
        !SameWheelLayout(entry.vehicle->layout, wheels.wheels) ||
        !(entry.vehicle->suspension == wheels.suspension))
      BuildVehicle(entry, wheels);
    entry.vehicle->seen = true;
  }

  void BuildVehicle(BodyEntry& entry, VehicleWheels& wheels) {
    DropVehicle(entry);
    auto vehicle = std::make_unique<VehicleEntry>();
    vehicle->wheels = &wheels;
    vehicle->layout = wheels.wheels;
    vehicle->suspension = wheels.suspension;
    vehicle->rays = std::make_unique<ChassisRays>(world, *entry.solver, ground);
    vehicle->vehicle = MakeVehicle(*entry.solver, *vehicle->rays, wheels, entry.centerOfMass,
                                   std::max(entry.mass, 0.001f));
    world.addAction(vehicle->vehicle.get());
    entry.vehicle = std::move(vehicle);
  }

  // ---- trigger overlaps kept from step to step

  bool Awake(const Rigidbody* body) const {
    return body && std::any_of(movers.begin(), movers.end(),
                               [&](const Mover& mover) { return mover.body == body; });
  }

  // The boxes of what moves by itself now: awake bodies and the triggers they carry. Each
  // box covers both the pose now and the box the broadphase still holds, which lags a step.
  void FindMovers() {
    movers.clear();
    const auto add = [&](const Rigidbody* body, const btCollisionObject& object) {
      Mover mover{body, {}, {}};
      object.getCollisionShape()->getAabb(object.getWorldTransform(), mover.low, mover.high);
      if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        mover.low.setMin(proxy->m_aabbMin);
        mover.high.setMax(proxy->m_aabbMax);
      }
      movers.push_back(mover);
    };
    for (const BodyEntry* entry : bodyOrder)
      if (entry->solver->isActive()) add(entry->body, *entry->solver);
    const std::size_t bodiesAwake = movers.size();
    for (const LoneEntry* trigger : triggerOrder)
      if (trigger->body && std::any_of(movers.begin(), movers.begin() + bodiesAwake,
                                       [&](const Mover& m) { return m.body == trigger->body; }))
        add(trigger->body, *trigger->solver);
  }

  bool AtRest(const btCollisionObject* object) const {
    if (object->getUserIndex() == kBodyTag) return !object->isActive();
    if (object->getUserIndex() == kLoneTag)
      return !Awake(static_cast<const LoneEntry*>(object->getUserPointer())->body);
    return true;
  }

  // Whether the trigger's last overlaps still hold: nothing that is not an awake body
  // changed since, the trigger and every candidate it had are at rest, and no mover
  // comes near it.
  bool StillOverlapping(const LoneEntry& trigger) const {
    if (trigger.epoch != restEpoch || Awake(trigger.body)) return false;
    if (!std::all_of(trigger.near.begin(), trigger.near.end(),
                     [&](const btCollisionObject* other) { return AtRest(other); }))
      return false;
    constexpr btScalar kSlack = 0.01f;
    btVector3 low, high;
    trigger.solver->getCollisionShape()->getAabb(trigger.solver->getWorldTransform(), low, high);
    return std::none_of(movers.begin(), movers.end(), [&](const Mover& mover) {
      for (int axis = 0; axis < 3; ++axis)
        if (mover.low[axis] > high[axis] + kSlack || low[axis] > mover.high[axis] + kSlack)
          return false;
      return true;
    });
  }

  // ---- queries, as the solver answers them

  // The solver object of an ignored body, if it has one.
  const btCollisionObject* SolverOf(const Rigidbody* ignore) const {
    if (!ignore) return nullptr;
    const auto body = bodies.find(ignore);
    return body != bodies.end() ? body->second->solver.get() : nullptr;
  }

  std::optional<RaycastHit> CastRay(const RayQuery& query) const {
    if (glm::length(query.direction) < 1e-9f || !(query.maxDistance > 0)) return std::nullopt;
    const Vec3 direction = glm::normalize(query.direction);
    const auto hit = NearestRayHit(
        world, query.origin, query.origin + direction * query.maxDistance,
        kBodies | kScenery | (query.hitTriggers ? kTriggers : 0), SolverOf(query.ignore));
    if (!hit) return std::nullopt;
    Collider* collider = ColliderOf(hit->object, hit->child);
    if (!collider) return std::nullopt;
    return RaycastHit{collider, hit->point, hit->normal, hit->fraction * query.maxDistance};
  }

  std::optional<RaycastHit> CastBox(const BoxSweep& sweep) const {
    if (glm::length(sweep.direction) < 1e-9f || !(sweep.maxDistance > 0)) return std::nullopt;
    const Vec3 direction = glm::normalize(sweep.direction);
    const auto hit = NearestBoxHit(world, sweep.halfSize, sweep.rotation, sweep.center,
                                   sweep.center + direction * sweep.maxDistance, kBodies | kScenery,
                                   SolverOf(sweep.ignore));
    if (!hit) return std::nullopt;
    Collider* collider = ColliderOf(hit->object, hit->child);
    if (!collider) return std::nullopt;
    return RaycastHit{collider, hit->point, hit->normal, hit->fraction * sweep.maxDistance};
  }

  PhysicsWorld* owner = nullptr;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SyncForQuery(Scene& scene) {
  if (syncedStamp_ == Transform::LatestPhysicsStamp() && syncedVersion_ == scene.Version() &&
      impl_->ViewCurrent(scene))
    return;
  Sync(scene);
}

void PhysicsWorld::Sync(Scene& scene, bool onlyStepped) {
  Impl& impl = *impl_;
  // Taken before: syncing itself moves nothing that a query sees, but stamps do change
  // when bodies are written back by a step, which Sync does not do.
  syncedStamp_ = Transform::LatestPhysicsStamp();
  syncedVersion_ = scene.Version();
  const std::uint64_t moves = Transform::ReadPhysicsMoves();
  if (impl.ViewCurrent(scene)) {
    impl.SyncView(moves, false, onlyStepped);
    return;
  }
  for (auto& [body, entry] : impl.bodies) {
    entry->seen = false;
    if (entry->vehicle) entry->vehicle->seen = false;
  }
  for (auto& [collider, entry] : impl.lones) entry->seen = false;
  impl.MakeView(scene);
  impl.SyncView(moves, true, onlyStepped);
  impl.triggerOrder.clear();
  for (const Impl::LoneView& view : impl.loneViews)
    if (view.collider->isTrigger) impl.triggerOrder.push_back(view.slot->get());
  impl.DropUnseen();
}

bool PhysicsWorld::Empty() const {
  return impl_->bodies.empty() && impl_->lones.empty();
}

void PhysicsWorld::Step(float seconds) {
  Impl& impl = *impl_;
  const bool inLine = syncedStamp_ == Transform::LatestPhysicsStamp();
  for (BodyEntry* entry : impl.bodyOrder) {
    if (entry->kinematic) continue;
    entry->velocityBefore = FromBt(entry->solver->getLinearVelocity());
    entry->asleepBefore = !entry->solver->isActive();
    const Vec3 force = entry->body->PendingForce();
    if (force != Vec3(0)) {
      entry->solver->applyCentralForce(ToBt(force));
      entry->solver->activate(true);
    }
    if (entry->vehicle) ApplyControls(*entry->vehicle, *entry->solver, seconds);
  }
  impl.world.stepSimulation(seconds, 0, seconds);

  bool moved = false;
  for (BodyEntry* entry : impl.bodyOrder) {
    if (entry->kinematic) continue;
    // A body asleep all step did not move: writing its pose again would change nothing
    // but the stamps, and everything on it would be placed again for nothing. Its speed
    // is still the zero copied when it fell asleep: setting one wakes it before a step.
    const bool asleep = entry->asleepBefore && !entry->solver->isActive();
    if (asleep && !entry->vehicle) continue;
    if (!asleep) {
      moved = true;
      const btTransform& pose = entry->solver->getWorldTransform();
      const Quat rotation = FromBt(pose.getRotation());
      Transform& transform = entry->body->GetTransform();
      transform.SetPosition(FromBt(pose.getOrigin()) - rotation * entry->centerOfMass);
      transform.SetRotation(rotation);
      entry->placedPosition = transform.Position();
      entry->placedRotation = transform.Rotation();
      Impl::Remember(*entry);
    }
    entry->body->velocity_ = FromBt(entry->solver->getLinearVelocity());
    entry->body->angularVelocity_ = FromBt(entry->solver->getAngularVelocity());
    if (entry->vehicle) ReadWheels(*entry->vehicle);
  }
  if (moved) ++impl.queryStamp;
  // Triggers carried by bodies follow them before overlaps are looked for.
  for (LoneEntry* entry : impl.triggerOrder) {
    if (!entry->body || impl.StillPlaced(*entry, *entry->collider)) continue;
    impl.Place(*entry, entry->collider->Geometry(), /*stir=*/false);
    entry->stamp = entry->collider->GetTransform().ChainStamp();
    entry->ownShape = entry->collider->OwnShape();
  }
  // The poses just written back are the solver's own: a query needs no Sync for them.
  if (inLine) syncedStamp_ = Transform::LatestPhysicsStamp();
}

const std::vector<PhysicsWorld::Touch>& PhysicsWorld::Touching() {
  Impl& impl = *impl_;
  std::vector<Touch>& touches = impl.touches;
  touches.clear();
  btCollisionDispatcher& dispatcher = impl.dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* a = manifold.getBody0();
    const btCollisionObject* b = manifold.getBody1();
    // The ground has no collider to report, and most manifolds are a body on it.
    if (a == &impl.ground || b == &impl.ground || (!Moves(a) && !Moves(b))) continue;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      if (point.getDistance() > Physics::kContactSkin) continue;
      Collider* first = ColliderOf(a, point.m_index0);
      Collider* second = ColliderOf(b, point.m_index1);
      if (!first || !second) continue;  // the ground
      Vec3 normal = FromBt(point.m_normalWorldOnB);
      Vec3 velocityFirst = VelocityBefore(a), velocitySecond = VelocityBefore(b);
      if (impl.IndexOf(first) > impl.IndexOf(second)) {
        std::swap(first, second);
        std::swap(velocityFirst, velocitySecond);
        normal = -normal;
      }
      const bool known = std::any_of(touches.begin(), touches.end(), [&](const Touch& touch) {
        return touch.first == first && touch.second == second;
      });
      if (known) continue;
      const Vec3 middle =
          (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
      touches.push_back({first, second, middle, normal, velocityFirst, velocitySecond});
    }
  }
  std::sort(touches.begin(), touches.end(), [&](const Touch& x, const Touch& y) {
    return std::pair(impl.IndexOf(x.first), impl.IndexOf(x.second)) <
           std::pair(impl.IndexOf(y.first), impl.IndexOf(y.second));
  });
  return touches;
}

const std::vector<std::pair<Collider*, Collider*>>& PhysicsWorld::TriggerOverlaps() {
  Impl& impl = *impl_;
  impl.FindMovers();
  std::vector<std::pair<Collider*, Collider*>>& overlaps = impl.overlaps;
  overlaps.clear();
  for (LoneEntry* trigger : impl.triggerOrder) {
    if (!impl.StillOverlapping(*trigger)) {
      // Colliders of the trigger's own body are left out here already.
      Overlapping(impl.world, *trigger, impl.restEpoch);
    }
    for (Collider* other : trigger->overlapping) {
      if (&other->Object() == &trigger->collider->Object()) continue;
      auto pair = std::pair(trigger->collider, other);
      if (impl.IndexOf(pair.first) > impl.IndexOf(pair.second)) std::swap(pair.first, pair.second);
      if (std::find(overlaps.begin(), overlaps.end(), pair) == overlaps.end())
        overlaps.push_back(pair);
    }
  }
  std::sort(overlaps.begin(), overlaps.end(), [&](const auto& x, const auto& y) {
    return std::pair(impl.IndexOf(x.first), impl.IndexOf(x.second)) <
           std::pair(impl.IndexOf(y.first), impl.IndexOf(y.second));
  });
  return overlaps;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                bool hitTriggers, const Rigidbody* ignore) const {
  const RayQuery query{origin, direction, maxDistance, hitTriggers, ignore};
  if (const auto* kept = impl_->rays.Find(query, impl_->queryStamp)) return *kept;
  const auto answer = impl_->CastRay(query);
  impl_->rays.Keep(query, impl_->queryStamp, answer);
  return answer;
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(const BoxSweep& sweep) const {
  if (const auto* kept = impl_->sweeps.Find(sweep, impl_->queryStamp)) return *kept;
  const auto answer = impl_->CastBox(sweep);
  impl_->sweeps.Keep(sweep, impl_->queryStamp, answer);
  return answer;
}

void PhysicsWorld::Forget(const Collider& collider) {
  Impl& impl = *impl_;
  impl.viewValid = false;
  if (const auto lone = impl.lones.find(&collider); lone != impl.lones.end()) {
    impl.Drop(*lone->second);
    impl.triggerOrder.erase(
        std::remove(impl.triggerOrder.begin(), impl.triggerOrder.end(), lone->second.get()),
        impl.triggerOrder.end());
    impl.lones.erase(lone);
  }
  // A body that loses a part is rebuilt from the parts left at the next step.
  for (auto it = impl.bodies.begin(); it != impl.bodies.end(); ++it) {
    auto& parts = it->second->parts;
    if (std::find(parts.begin(), parts.end(), &collider) == parts.end()) continue;
    const Rigidbody* body = it->first;
    Forget(*body);
    return;
  }
}

void PhysicsWorld::Forget(const Rigidbody& body) {
  Impl& impl = *impl_;
  impl.viewValid = false;
  const auto found = impl.bodies.find(&body);
  if (found == impl.bodies.end()) return;
  impl.Drop(*found->second);
  impl.bodyOrder.erase(
      std::remove(impl.bodyOrder.begin(), impl.bodyOrder.end(), found->second.get()),
      impl.bodyOrder.end());
  impl.bodies.erase(found);
}

}  // namespace engine
