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
    if (stillFor_ > gDeactivationTime && !gDisableDeactivation &&
        chassis.getActivationState() != DISABLE_DEACTIVATION)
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
// never taken for clear.
constexpr btScalar kAroundSlack = 0.05f;

bool Overlap(const btVector3& lowA, const btVector3& highA, const btVector3& lowB,
             const btVector3& highB) {
  for (int axis = 0; axis < 3; ++axis)
    if (highA[axis] < lowB[axis] || highB[axis] < lowA[axis]) return false;
  return true;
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
  // The broadphase's boxes of moving bodies are a step old by now; each object's own box
  // where it is now bounds every point a ray can meet on it.
  struct Near : btBroadphaseAabbCallback {
    Near(const btCollisionObject& chassis, std::vector<Box>& boxes, const btVector3& slack)
        : chassis(chassis), boxes(boxes), slack(slack) {}
    const btCollisionObject& chassis;
    std::vector<Box>& boxes;
    const btVector3& slack;
    bool process(const btBroadphaseProxy* proxy) override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (object == &chassis || !(proxy->m_collisionFilterGroup & (kBodies | kScenery)))
        return true;
      btVector3 low, high;
      object->getCollisionShape()->getAabb(object->getWorldTransform(), low, high);
      boxes.push_back({low - slack, high + slack});
      return true;
    }
  } near(chassis_, near_, slack);
  near_.clear();
  world_.getBroadphase()->aabbTest(around_.low, around_.high, near);
  looked_ = true;
}

bool ChassisRays::NothingToMeet(const btVector3& from, const btVector3& end) {
  if (!looked_) LookAround(from, end);
  btVector3 low = from, high = from;
  low.setMin(end);
  high.setMax(end);
  for (int axis = 0; axis < 3; ++axis)
    if (low[axis] < around_.low[axis] || high[axis] > around_.high[axis]) return false;
  for (const Box& box : near_)
    if (Overlap(low, high, box.low, box.high)) return false;
  return true;
}

void* ChassisRays::castRay(const btVector3& from, const btVector3& to,
                           btVehicleRaycasterResult& result) {
  // Where the ray crosses the ground, if it does; anything else must be nearer to count.
  const bool crossesGround = from.y() >= 0 && to.y() < 0;
  const btScalar groundFraction = crossesGround ? from.y() / (from.y() - to.y()) : 1;
  const btVector3 end = crossesGround ? from.lerp(to, groundFraction) : to;
  std::optional<RayHit> hit;
  if (!NothingToMeet(from, end))
    hit = NearestRayHit(world_, FromBt(from), FromBt(end), kBodies | kScenery, &chassis_);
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
