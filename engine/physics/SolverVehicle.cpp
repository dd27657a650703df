// The wheel sets on the solver's ray-cast vehicle.
#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SolverParts.h"

namespace engine::solver {
namespace {

// A car comes to rest on its springs as any body does, but the solver never sees it: it
// judges a body by its speed at the end of a step, just after the springs have pushed
// against the next step's gravity. Judged by its speed before they push, a car still for
// the solver's time to sleep falls asleep, and its wheels rest with it, keeping what they
// last found, until the body wakes: driven, pushed or moved. Left running, the springs
// would keep pushing a sleeping body that gravity no longer pulls.
class WheeledBody : public btRaycastVehicle {
 public:
  WheeledBody(const btVehicleTuning& tuning, btRigidBody* chassis, ChassisRays& rays)
      : btRaycastVehicle(tuning, chassis, &rays), rays_(rays) {}
  void updateAction(btCollisionWorld* world, btScalar step) override {
    btRigidBody& chassis = *getRigidBody();
    if (!chassis.isActive()) {
      stillFor_ = 0;
      return;
    }
    const bool still = Still(chassis);
    rays_.NewStep();
    btRaycastVehicle::updateAction(world, step);
    stillFor_ = still ? stillFor_ + step : 0;
    if (stillFor_ > gDeactivationTime && !gDisableDeactivation)
      chassis.setActivationState(ISLAND_SLEEPING);
  }

 private:
  static bool Still(const btRigidBody& chassis) {
    const btScalar linear = chassis.getLinearSleepingThreshold();
    const btScalar angular = chassis.getAngularSleepingThreshold();
    return chassis.getLinearVelocity().length2() < linear * linear &&
           chassis.getAngularVelocity().length2() < angular * angular;
  }

  ChassisRays& rays_;
  btScalar stillFor_ = 0;  // seconds
};

// Room around every box, so that a ray grazing the edge of something's bounding box is
// never taken for clear: the solver's ray test may meet a shape a little outside it.
constexpr btScalar kAroundSlack = 0.05f;
// How deep inside a box a ray must pass to be sure any walk of the world looks at it.
constexpr btScalar kSurelyInside = 0.001f;

bool Overlap(const btVector3& lowA, const btVector3& highA, const btVector3& lowB,
             const btVector3& highB) {
  for (int axis = 0; axis < 3; ++axis)
    if (highA[axis] < lowB[axis] || highB[axis] < lowA[axis]) return false;
  return true;
}

// Whether the segment passes through the box shrunk by kSurelyInside on every side.
bool PassesInside(const btVector3& from, const btVector3& to, const btVector3& low,
                  const btVector3& high) {
  btScalar enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar lowSide = low[axis] + kSurelyInside, highSide = high[axis] - kSurelyInside;
    const btScalar along = to[axis] - from[axis];
    if (along == 0) {
      if (from[axis] <= lowSide || from[axis] >= highSide) return false;
      continue;
    }
    btScalar a = (lowSide - from[axis]) / along, b = (highSide - from[axis]) / along;
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    if (enter >= leave) return false;
  }
  return true;
}

// The world's walk tests each object its ray passes near in just this way: alone, the
// object gives the same hit.
std::optional<RayHit> NearestRayHitOn(const btCollisionObject& object, const btVector3& from,
                                      const btVector3& to) {
  struct Nearest : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorld) override {
      child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
      return ClosestRayResultCallback::addSingleResult(result, inWorld);
    }
    int child = -1;  // the part of a body
  } nearest(from, to);
  btTransform fromPose, toPose;
  fromPose.setIdentity();
  fromPose.setOrigin(from);
  toPose.setIdentity();
  toPose.setOrigin(to);
  btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(&object),
                                  object.getCollisionShape(), object.getWorldTransform(), nearest);
  if (!nearest.hasHit()) return std::nullopt;
  return RayHit{&object, nearest.child, FromBt(nearest.m_hitPointWorld),
                FromBt(nearest.m_hitNormalWorld.normalized()), nearest.m_closestHitFraction};
}

}  // namespace

void ChassisRays::LookAround(const btVector3& from, const btVector3& end) {
  const btVector3 slack(kAroundSlack, kAroundSlack, kAroundSlack);
  btVector3 low, high;
  chassis_.getCollisionShape()->getAabb(chassis_.getWorldTransform(), low, high);
  low.setMin(from);
  low.setMin(end);
  high.setMax(from);
  high.setMax(end);
  // Down to the ground, where the other wheels' rays end too.
  low.setY(std::min(low.y(), btScalar(0)));
  around_ = {low - slack, high + slack};
  // What a wheel ray may meet, as the world's walk would see it. The broadphase's boxes
  // of moving bodies are a step old by now; each object's own box where it is now bounds
  // every point a ray can meet on it.
  struct Found : btBroadphaseAabbCallback {
    Found(const btCollisionObject& chassis, std::vector<Near>& near)
        : chassis(chassis), near(near) {}
    const btCollisionObject& chassis;
    std::vector<Near>& near;
    bool process(const btBroadphaseProxy* proxy) override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (object == &chassis || !(proxy->m_collisionFilterGroup & (kBodies | kScenery)) ||
          !(proxy->m_collisionFilterMask & kQuery))
        return true;
      Near& found = near.emplace_back();
      found.object = object;
      object->getCollisionShape()->getAabb(object->getWorldTransform(), found.now.low,
                                           found.now.high);
      found.walked = {proxy->m_aabbMin, proxy->m_aabbMax};
      return true;
    }
  } found(chassis_, near_);
  near_.clear();
  world_.getBroadphase()->aabbTest(around_.low, around_.high, found);
  looked_ = true;
}

std::optional<RayHit> ChassisRays::Nearest(const btVector3& from, const btVector3& end) {
  if (!looked_) LookAround(from, end);
  btVector3 low = from, high = from;
  low.setMin(end);
  high.setMax(end);
  const auto walk = [&] {
    return NearestRayHit(world_, FromBt(from), FromBt(end), kBodies | kScenery, &chassis_);
  };
  for (int axis = 0; axis < 3; ++axis)
    if (low[axis] < around_.low[axis] || high[axis] > around_.high[axis]) return walk();
  const btVector3 slack(kAroundSlack, kAroundSlack, kAroundSlack);
  const Near* only = nullptr;
  for (const Near& near : near_) {
    if (!Overlap(low, high, near.now.low - slack, near.now.high + slack)) continue;
    if (only) return walk();
    only = &near;
  }
  if (!only) return std::nullopt;
  // A ray near the edge of a box may be met by the solver's test and yet be passed over
  // by the walk, which looks only at the objects whose boxes it passes through.
  if (!PassesInside(from, end, only->now.low, only->now.high) ||
      !PassesInside(from, end, only->walked.low, only->walked.high))
    return walk();
  return NearestRayHitOn(*only->object, from, end);
}

void* ChassisRays::castRay(const btVector3& from, const btVector3& to,
                           btVehicleRaycasterResult& result) {
  // Where the ray crosses the ground, if it does; anything else must be nearer to count.
  const bool crossesGround = from.y() >= 0 && to.y() < 0;
  const btScalar groundFraction = crossesGround ? from.y() / (from.y() - to.y()) : 1;
  const btVector3 end = crossesGround ? from.lerp(to, groundFraction) : to;
  std::optional<RayHit> hit = Nearest(from, end);
  if (hit) {
    hit->fraction *= groundFraction;
  } else if (crossesGround) {
    hit = RayHit{&ground_, -1, FromBt(end), {0, 1, 0}, groundFraction};
  } else {
    return nullptr;
  }
  result.m_hitPointInWorld = ToBt(hit->point);
  result.m_hitNormalInWorld = ToBt(hit->normal);
  result.m_distFraction = hit->fraction;
  // The vehicle only asks whether something was hit; it grips the world as fixed.
  return const_cast<btCollisionObject*>(hit->object);
}

std::unique_ptr<btRaycastVehicle> MakeVehicle(btRigidBody& chassis, ChassisRays& rays,
                                              const VehicleWheels& wheels, Vec3 centerOfMass,
                                              float mass) {
  const Suspension& suspension = wheels.suspension;
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = suspension.stiffness;
  tuning.m_suspensionCompression = suspension.compressionDamping;
  tuning.m_suspensionDamping = suspension.reboundDamping;
  tuning.m_frictionSlip = suspension.grip;
  tuning.m_maxSuspensionTravelCm = suspension.maxTravel * 100;
  // Room for hard landings: several times the car's weight on one wheel.
  tuning.m_maxSuspensionForce = mass * Physics::kGravity * 4;
  auto vehicle = std::make_unique<WheeledBody>(tuning, &chassis, rays);
  vehicle->setCoordinateSystem(0, 1, 2);
  for (const Wheel& wheel : wheels.wheels) {
    btWheelInfo& info =
        vehicle->addWheel(ToBt(wheel.attachment - centerOfMass), {0, -1, 0}, {-1, 0, 0},
                          wheel.springLength, wheel.radius, tuning, false);
    info.m_rollInfluence = suspension.rollInfluence;
  }
  return vehicle;
}

bool SameWheelLayout(const std::vector<Wheel>& a, const std::vector<Wheel>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].attachment != b[i].attachment || a[i].radius != b[i].radius ||
        a[i].springLength != b[i].springLength)
      return false;
  return true;
}

void ApplyControls(VehicleEntry& entry, btRigidBody& chassis, float seconds) {
  btRaycastVehicle& vehicle = *entry.vehicle;
  const std::vector<Wheel>& wheels = entry.wheels->wheels;
  entry.appliedSteer.resize(wheels.size(), 0);
  bool wake = false;
  for (size_t i = 0; i < wheels.size() && static_cast<int>(i) < vehicle.getNumWheels(); ++i) {
    const int index = static_cast<int>(i);
    const Wheel& wheel = wheels[i];
    vehicle.setSteeringValue(glm::radians(wheel.steerDegrees), index);
    vehicle.applyEngineForce(wheel.driveForce, index);
    // The solver's brake is the largest rolling impulse a wheel may resist in one step.
    vehicle.setBrake(std::max(wheel.brakeForce, 0.0f) * seconds, index);
    wake = wake || wheel.driveForce != 0 || wheel.steerDegrees != entry.appliedSteer[i];
    entry.appliedSteer[i] = wheel.steerDegrees;
  }
  if (wake) chassis.activate(true);
}

void ReadWheels(VehicleEntry& entry) {
  btRaycastVehicle& vehicle = *entry.vehicle;
  std::vector<Wheel>& wheels = entry.wheels->wheels;
  for (size_t i = 0; i < wheels.size() && static_cast<int>(i) < vehicle.getNumWheels(); ++i) {
    const btWheelInfo& info = vehicle.getWheelInfo(static_cast<int>(i));
    wheels[i].grounded = info.m_raycastInfo.m_isInContact;
    wheels[i].rolledDegrees = glm::degrees(info.m_rotation);
    wheels[i].springNow = info.m_raycastInfo.m_suspensionLength;
  }
}

}  // namespace engine::solver
