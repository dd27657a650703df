#pragma once
// What the physics world keeps for each scene part it hands to the solver, and the small
// pieces of solver work it is built from. Private to engine/physics.
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/VehicleWheels.h"

namespace engine {
class Rigidbody;
}

namespace engine::solver {

// Collision groups: who meets whom in the solver, and what rays and overlap tests see.
enum Group : int { kBodies = 1, kScenery = 2, kTriggers = 4, kGround = 8, kQuery = 16 };
inline constexpr int kBodiesMeet = kBodies | kScenery | kGround | kQuery;
inline constexpr int kSceneryMeets = kBodies | kQuery;
inline constexpr int kTriggersMeet = kQuery;
inline constexpr int kGroundMeets = kBodies | kQuery;

// Tags on solver objects telling which entry their user pointer is.
inline constexpr int kBodyTag = 1;
inline constexpr int kLoneTag = 2;

inline constexpr float kFriction = 0.8f;
// Below these (m/s, rad/s) for two seconds a body falls asleep and stays exactly still.
inline constexpr float kSleepLinear = 0.05f;
inline constexpr float kSleepAngular = 0.05f;

struct RayHit;

// A wheel set's rays: they see bodies, scenery and the ground, never their own chassis.
// The ground is the plane y = 0, met in closed form: most rays end on it, and the
// solver's own test against an unbounded plane costs more than all the rest.
// One look at the broadphase per step, around the chassis and down to the ground, finds
// what is near the wheels. A ray inside that box that meets none of their boxes ends on
// the ground, and one that can meet only a single object, and surely passes through its
// box, is tested against that object alone; only the rest walk the world.
class ChassisRays : public btVehicleRaycaster {
 public:
  ChassisRays(btDynamicsWorld& world, const btCollisionObject& chassis,
              const btCollisionObject& ground)
      : world_(world), chassis_(chassis), ground_(ground) {}
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;
  // Before each step's rays: the chassis and whatever is near it may have moved.
  void NewStep() { looked_ = false; }

 private:
  struct Box {
    btVector3 low, high;
  };
  struct Near {
    const btCollisionObject* object;
    Box now;     // its own box where it is now
    Box walked;  // its box in the broadphase, which the world's walk looks at
  };
  // The nearest hit between `from` and `end` of anything but the ground and the chassis.
  std::optional<RayHit> Nearest(const btVector3& from, const btVector3& end);
  void LookAround(const btVector3& from, const btVector3& end);

  btDynamicsWorld& world_;
  const btCollisionObject& chassis_;
  const btCollisionObject& ground_;
  bool looked_ = false;
  Box around_;              // the box looked at in this step
  std::vector<Near> near_;  // what was found in it
};

struct VehicleEntry {
  VehicleWheels* wheels = nullptr;
  std::vector<Wheel> layout;  // as built
  Suspension suspension;
  std::unique_ptr<ChassisRays> rays;
  std::unique_ptr<btRaycastVehicle> vehicle;
  std::vector<float> appliedSteer;  // degrees, to wake a resting car when steering changes
  bool seen = false;
};

struct BodyEntry {
  Rigidbody* body = nullptr;
  long serial = 0;
  std::vector<Collider*> parts;         // its solid colliders, in scene order
  std::vector<ColliderGeometry> local;  // each part in the body object's space
  Vec3 centerOfMass{0, 0, 0};           // in the body object's space
  std::vector<std::unique_ptr<btCollisionShape>> childShapes;
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btRigidBody> solver;
  Vec3 placedPosition{0, 0, 0};  // the object's pose as last written or taken
  Quat placedRotation{1, 0, 0, 0};
  float mass = 1;
  bool kinematic = false;
  bool gravity = true;
  float drag = -1;  // as given to the solver; -1 for not yet
  float angularDrag = -1;
  Vec3 velocityBefore{0, 0, 0};
  bool asleepBefore = false;  // asleep when the step began
  // What the pose and the parts' layout were last taken from: the chain stamps of the
  // body's and each part's transform (0 for not known) and each part's own numbers.
  std::uint64_t poseStamp = 0;
  std::vector<std::uint64_t> partStamps;
  std::vector<Collider::Shape> partShapes;
  std::unique_ptr<VehicleEntry> vehicle;
  bool seen = false;
};

// A collider without a body (scenery), or any trigger: one solver object of its own.
struct LoneEntry {
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;  // a trigger's body, which it moves with
  long serial = 0;
  bool trigger = false;
  ColliderGeometry geometry;
  // What `geometry` was made from: the transforms' chain stamp (0 for not known) and the
  // collider's own numbers. While both hold, the geometry need not be made again.
  std::uint64_t stamp = 0;
  Collider::Shape ownShape;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> solver;
  // Counts every time the solver object is placed again or given a new shape.
  std::uint64_t placements = 0;
  bool seen = false;
  // A trigger's last overlap query: the broadphase's candidates and what overlapped,
  // found at the world's rest epoch `epoch` (0 for none yet).
  std::uint64_t epoch = 0;
  std::vector<const btCollisionObject*> near;
  std::vector<Collider*> overlapping;
  // The exact tests of that query, each kept with what its answer was made from.
  struct PieceAnswer {
    const btCollisionObject* other;
    int piece;  // of the trigger's shape
    int part;   // of the other's, -1 for its own shape
    btTransform otherPose;
    std::uint64_t otherPlacements;
    bool overlap;
  };
  std::vector<PieceAnswer> answers;
  std::uint64_t answersPlacements = 0;  // the trigger's own placements when they were made
};

std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& geometry);
bool SameSize(const ColliderGeometry& a, const ColliderGeometry& b);
// Within rounding: a body's parts seen from a moving body shift by a few ulps per step.
bool SameLayout(const std::vector<ColliderGeometry>& a, const std::vector<ColliderGeometry>& b);
ColliderGeometry InBodySpace(ColliderGeometry geometry, Vec3 position, Quat rotation);
// Of the parts' volumes.
Vec3 CenterOfMass(const std::vector<ColliderGeometry>& parts);
// The smallest half extent (or radius) among the parts.
float Thinnest(const std::vector<ColliderGeometry>& parts);

// The collider behind a solver object and (for a body) its part index; nullptr for the
// ground.
Collider* ColliderOf(const btCollisionObject* object, int part);
bool Moves(const btCollisionObject* object);  // a body that is not kinematic
Vec3 VelocityBefore(const btCollisionObject* object);

// The colliders overlapping the trigger now (touching is not overlapping), leaving out
// those of its own body, into its `overlapping`, with the broadphase's candidates in its
// `near`; both keep their capacity. `epoch` is the world's rest epoch: an exact test of
// the last query is answered again from `answers` while the epoch and both sides'
// placements stay, as nothing either side is made of can have changed.
void Overlapping(btCollisionWorld& world, LoneEntry& trigger, std::uint64_t epoch);

struct RayHit {
  const btCollisionObject* object;
  int child;  // the part of a body, -1 otherwise
  Vec3 point, normal;
  float fraction;
};
std::optional<RayHit> NearestRayHit(const btCollisionWorld& world, Vec3 from, Vec3 to, int groups,
                                    const btCollisionObject* skip = nullptr);

// The same for a box of `halfSize`, turned as `rotation`, swept from one centre to another.
std::optional<RayHit> NearestBoxHit(const btCollisionWorld& world, Vec3 halfSize, Quat rotation,
                                    Vec3 from, Vec3 to, int groups,
                                    const btCollisionObject* skip = nullptr);

std::unique_ptr<btRaycastVehicle> MakeVehicle(btRigidBody& chassis, ChassisRays& rays,
                                              const VehicleWheels& wheels, Vec3 centerOfMass,
                                              float mass);
bool SameWheelLayout(const std::vector<Wheel>& a, const std::vector<Wheel>& b);
void ApplyControls(VehicleEntry& vehicle, btRigidBody& chassis, float seconds);
void ReadWheels(VehicleEntry& vehicle);

}  // namespace engine::solver
