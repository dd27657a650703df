/*
 * Turns collider geometry into Bullet shapes and body-space layouts, maps solver objects back to
 * the colliders and bodies behind them, and answers overlap and nearest-hit queries. The way back
 * goes through an object's user index, which says whether its user pointer is a LoneEntry or a
 * BodyEntry; an object with another tag has no collider. An overlap query narrows in three stages:
 * broadphase candidates, bounding boxes of single pieces, then the exact test, whose answers stay
 * in the trigger's entry for the next call. Ray and box queries share one callback that filters by
 * group and skips one object.
 */
#include "engine/physics/SolverParts.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/constants.hpp>
#include <limits>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PieceOverlap.h"

namespace engine::solver {
namespace {

constexpr float kSmallest = 1e-4f;  // metres; smaller shapes are grown to this
// Metres for sizes and positions, compared axis by axis in Near, and also how far the dot product
// of two rotations may fall short of 1 in SameLayout.
constexpr float kLayoutTolerance = 1e-4f;

float Volume(const ColliderGeometry& geometry) {
  if (geometry.kind == ColliderGeometry::Kind::Sphere)
    return 4.0f / 3.0f * glm::pi<float>() * geometry.radius * geometry.radius * geometry.radius;
  // The factor 8 doubles each of the three half extents: 0.5, 1 and 2 give 8, the volume of a 1 by
  // 2 by 4 box.
  return 8 * geometry.halfSize.x * geometry.halfSize.y * geometry.halfSize.z;
}

bool Near(Vec3 a, Vec3 b) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(kLayoutTolerance)));
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& geometry) {
  if (geometry.kind == ColliderGeometry::Kind::Sphere)
    return std::make_unique<btSphereShape>(std::max(geometry.radius, kSmallest));
  // The floor works per axis, so a flat box with half sizes 1, 0 and 1 keeps its extent and only
  // gains a thickness.
  return std::make_unique<btBoxShape>(ToBt(glm::max(geometry.halfSize, Vec3(kSmallest))));
}

// Compares exactly, unlike SameLayout: the smallest change of a size counts as a new one. Position
// and rotation are left out.
bool SameSize(const ColliderGeometry& a, const ColliderGeometry& b) {
  return a.kind == b.kind && a.halfSize == b.halfSize && a.radius == b.radius;
}

bool SameLayout(const std::vector<ColliderGeometry>& a, const std::vector<ColliderGeometry>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Parts are matched by index, so the same parts in another order differ. A quaternion and its
    // negative are the same turn, hence the absolute dot product. It is the cosine of half the
    // angle between the two, so 0.9999 lets them differ by about 0.028 radians, or 1.6 degrees.
    if (a[i].kind != b[i].kind || !Near(a[i].halfSize, b[i].halfSize) ||
        std::abs(a[i].radius - b[i].radius) > kLayoutTolerance ||
        !Near(a[i].position, b[i].position) ||
        std::abs(glm::dot(a[i].rotation, b[i].rotation)) < 1 - kLayoutTolerance)
      return false;
  }
  return true;
}

ColliderGeometry InBodySpace(ColliderGeometry geometry, Vec3 position, Quat rotation) {
  // The conjugate is the inverse only of a unit quaternion, so `rotation` has to be normalised.
  // With an unturned body at x = 5, a part at x = 7 ends up at x = 2.
  const Quat inverse = glm::conjugate(rotation);
  geometry.position = inverse * (geometry.position - position);
  geometry.rotation = glm::normalize(inverse * geometry.rotation);
  return geometry;
}

Vec3 CenterOfMass(const std::vector<ColliderGeometry>& parts) {
  Vec3 sum{0, 0, 0};
  float total = 0;
  for (const ColliderGeometry& part : parts) {
    // The floor gives parts without volume a weight, so a body made only of such parts still gets
    // their mean position. Volumes 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3.
    const float volume = std::max(Volume(part), 1e-9f);
    sum += part.position * volume;
    total += volume;
  }
  return total > 0 ? sum / total : Vec3(0);
}

float Thinnest(const std::vector<ColliderGeometry>& parts) {
  float thinnest = std::numeric_limits<float>::max();
  for (const ColliderGeometry& part : parts)
    thinnest =
        std::min(thinnest, part.kind == ColliderGeometry::Kind::Sphere
                               ? part.radius
                               : std::min({part.halfSize.x, part.halfSize.y, part.halfSize.z}));
  // Clamped to the size MakeShape grows small shapes to. An empty list comes out as the largest
  // float, so callers must not take the result for a real extent.
  return std::max(thinnest, kSmallest);
}

Collider* ColliderOf(const btCollisionObject* object, int part) {
  if (!object) return nullptr;
  if (object->getUserIndex() == kLoneTag)
    return static_cast<LoneEntry*>(object->getUserPointer())->collider;
  if (object->getUserIndex() != kBodyTag) return nullptr;
  const auto& parts = static_cast<BodyEntry*>(object->getUserPointer())->parts;
  if (parts.empty()) return nullptr;
  // An index outside the list, such as the -1 of a hit without a part, falls back to the first
  // part, so any hit on a body with parts still names a collider.
  return part >= 0 && part < static_cast<int>(parts.size()) ? parts[part] : parts.front();
}

// The tag has to be tested first, since only a body's user pointer may be cast to BodyEntry.
// Unlike ColliderOf, this needs an object that is not null.
bool Moves(const btCollisionObject* object) {
  return object->getUserIndex() == kBodyTag &&
         !static_cast<BodyEntry*>(object->getUserPointer())->kinematic;
}

Vec3 VelocityBefore(const btCollisionObject* object) {
  if (object->getUserIndex() != kBodyTag) return Vec3(0);
  return static_cast<BodyEntry*>(object->getUserPointer())->velocityBefore;
}

namespace {

// Whether a piece's bounding box (low..high) comes within a centimetre of another piece's:
// pieces farther apart cannot overlap, and the exact test costs far more.
bool BoxesMeet(const btVector3& low, const btVector3& high, const btConvexShape& other,
               const btTransform& otherPose) {
  constexpr btScalar kSlack = 0.01f;
  btVector3 otherLow, otherHigh;
  other.getAabb(otherPose, otherLow, otherHigh);
  // One axis with a gap wider than the slack settles it. Boxes that merely touch pass, leaving the
  // decision to the exact test.
  for (int axis = 0; axis < 3; ++axis)
    if (otherLow[axis] > high[axis] + kSlack || low[axis] > otherHigh[axis] + kSlack) return false;
  return true;
}

// The body a solver object belongs to: a body's own, a trigger's carrier; nullptr for
// scenery and the ground.
const Rigidbody* BodyOf(const btCollisionObject* object) {
  if (object->getUserIndex() == kBodyTag)
    return static_cast<const BodyEntry*>(object->getUserPointer())->body;
  if (object->getUserIndex() == kLoneTag)
    return static_cast<const LoneEntry*>(object->getUserPointer())->body;
  return nullptr;
}

// Calls `visit(shape, pose, part)` for each convex piece of an object: a body's parts in
// order, or the object's own shape (part -1).
template <class Visit>
void EachPiece(const btCollisionObject& object, Visit visit) {
  // A shape that is neither compound nor convex, such as a static plane, gets no visit at all.
  // Children of a compound are cast without a check, so they must be convex, as the spheres and
  // boxes from MakeShape are.
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      visit(*static_cast<const btConvexShape*>(compound->getChildShape(i)),
            object.getWorldTransform() * compound->getChildTransform(i), i);
  } else if (shape->isConvex()) {
    visit(*static_cast<const btConvexShape*>(shape), object.getWorldTransform(), -1);
  }
}

}  // namespace

namespace {

// How a solver object is placed now, for telling whether a kept answer still holds: a
// lone object is only ever moved or reshaped by Place, which counts; a body's parts are
// rebuilt only with a new rest epoch, so its pose is what moves.
std::uint64_t PlacementsOf(const btCollisionObject& object) {
  return object.getUserIndex() == kLoneTag
             ? static_cast<const LoneEntry*>(object.getUserPointer())->placements
             : 0;
}

bool SamePose(const btTransform& a, const btTransform& b) {
  // Compares bits, so 0 and -0 count as different poses. That errs on the safe side: a false
  // mismatch only repeats an exact test, while a tolerance could keep an outdated answer.
  return std::memcmp(&a, &b, sizeof(btTransform)) == 0;
}

}  // namespace

void Overlapping(btCollisionWorld& world, LoneEntry& trigger, std::uint64_t epoch) {
  struct Near : btBroadphaseAabbCallback {
    Near(std::vector<const btCollisionObject*>& objects, const btCollisionObject& object,
         const Rigidbody* ownBody)
        : objects(objects), object(object), ownBody(ownBody) {}
    std::vector<const btCollisionObject*>& objects;
    const btCollisionObject& object;
    const Rigidbody* ownBody;
    bool process(const btBroadphaseProxy* proxy) override {
      const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      // The ground's group is not among these three, so it never becomes a candidate. Nothing that
      // belongs to the trigger's own body does either, be it the body itself or another trigger it
      // carries.
      if ((proxy->m_collisionFilterGroup & (kBodies | kScenery | kTriggers)) && other != &object &&
          !(ownBody && BodyOf(other) == ownBody))
        objects.push_back(other);
      return true;
    }
  };
  const btCollisionObject& object = *trigger.solver;
  Near found(trigger.near, object, trigger.body);
  trigger.near.clear();
  btVector3 low, high;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
  world.getBroadphase()->aabbTest(low, high, found);

  // The answers do not record the trigger's own pose or shape, so they all go once it has been
  // placed again. Its `placements` stands in for both.
  if (trigger.epoch != epoch || trigger.answersPlacements != trigger.placements)
    trigger.answers.clear();
  // Only answers from earlier calls are searched; those appended below belong to other piece pairs
  // of this same call. The end is worked out anew for each pair because push_back may move the
  // storage.
  const std::size_t kept = trigger.answers.size();
  const auto answer = [&](const btConvexShape& shape, const btTransform& pose, int piece,
                          const btCollisionObject& other, const btConvexShape& otherShape,
                          const btTransform& otherPose, int part) {
    const std::uint64_t placements = PlacementsOf(other);
    const auto end = trigger.answers.begin() + static_cast<std::ptrdiff_t>(kept);
    const auto held =
        std::find_if(trigger.answers.begin(), end, [&](const LoneEntry::PieceAnswer& known) {
          return known.other == &other && known.piece == piece && known.part == part;
        });
    // For a body `placements` is 0 on both sides, so its pose alone decides. For a lone object the
    // count also catches a new shape at an unchanged pose.
    if (held != end && held->otherPlacements == placements &&
        SamePose(held->otherPose, other.getWorldTransform()))
      return held->overlap;
    const bool overlap = PiecesOverlap(shape, pose, otherShape, otherPose);
    if (held != end) {
      *held = {&other, piece, part, other.getWorldTransform(), placements, overlap};
    } else {
      trigger.answers.push_back(
          {&other, piece, part, other.getWorldTransform(), placements, overlap});
    }
    return overlap;
  };

  std::vector<Collider*>& colliders = trigger.overlapping;
  colliders.clear();
  EachPiece(object, [&](const btConvexShape& shape, const btTransform& pose, int piece) {
    btVector3 pieceLow, pieceHigh;
    shape.getAabb(pose, pieceLow, pieceHigh);
    for (const btCollisionObject* other : trigger.near) {
      EachPiece(*other, [&](const btConvexShape& otherShape, const btTransform& otherPose,
                            int part) {
        // The cheap box test comes first, so pairs far apart neither run the exact test nor take
        // up an entry in `answers`.
        if (!BoxesMeet(pieceLow, pieceHigh, otherShape, otherPose) ||
            !answer(shape, pose, piece, *other, otherShape, otherPose, part))
          return;
        Collider* collider = ColliderOf(other, part);
        // Several pieces may meet the same collider, which is listed once, at the place where it
        // was first found.
        if (collider && std::find(colliders.begin(), colliders.end(), collider) == colliders.end())
          colliders.push_back(collider);
      });
    }
  });
  // Written last, as the check above compares the previous call's values with the current ones to
  // decide whether its answers may stay.
  trigger.epoch = epoch;
  trigger.answersPlacements = trigger.placements;
}

namespace {

// The nearest hit of a query that passes through one solver object (`skip`) and meets only
// the groups asked for, noting which part of a body it hit.
template <class Closest, class Result>
struct NearestSkipping : Closest {
  NearestSkipping(Vec3 from, Vec3 to, int groups, const btCollisionObject* skip)
      : Closest(ToBt(from), ToBt(to)), skip(skip) {
    // Bullet's own filter looks both ways: the object's group must be in `groups`, and its mask
    // must include kQuery.
    this->m_collisionFilterGroup = kQuery;
    this->m_collisionFilterMask = groups;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != skip && Closest::needsCollision(proxy);
  }
  btScalar addSingleResult(Result& result, bool inWorld) override {
    // The base overwrites its stored hit on each call, so the part index is replaced along with it
    // and both describe the same hit. Without shape info, as for an object of a single shape, it
    // is -1.
    child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return Closest::addSingleResult(result, inWorld);
  }

  const btCollisionObject* skip;
  int child = -1;
};

}  // namespace

std::optional<RayHit> NearestRayHit(const btCollisionWorld& world, Vec3 from, Vec3 to, int groups,
                                    const btCollisionObject* skip) {
  NearestSkipping<btCollisionWorld::ClosestRayResultCallback, btCollisionWorld::LocalRayResult>
      nearest(from, to, groups, skip);
  world.rayTest(ToBt(from), ToBt(to), nearest);
  if (!nearest.hasHit()) return std::nullopt;
  // The fraction runs from 0 at `from` to 1 at `to`, so 0.25 on an 8 metre ray is a hit 2 metres
  // along.
  return RayHit{nearest.m_collisionObject, nearest.child, FromBt(nearest.m_hitPointWorld),
                FromBt(nearest.m_hitNormalWorld.normalized()), nearest.m_closestHitFraction};
}

std::optional<RayHit> NearestBoxHit(const btCollisionWorld& world, Vec3 halfSize, Quat rotation,
                                    Vec3 from, Vec3 to, int groups, const btCollisionObject* skip) {
  NearestSkipping<btCollisionWorld::ClosestConvexResultCallback,
                  btCollisionWorld::LocalConvexResult>
      nearest(from, to, groups, skip);
  // The box's margin lies inside its half size, so the swept shape is exactly the box.
  btBoxShape box(ToBt(glm::max(halfSize, Vec3(kSmallest))));
  // The same turn is used at both ends, so the box slides without spinning on its way.
  const btQuaternion turn = ToBt(rotation);
  world.convexSweepTest(&box, btTransform(turn, ToBt(from)), btTransform(turn, ToBt(to)), nearest);
  if (!nearest.hasHit()) return std::nullopt;
  return RayHit{nearest.m_hitCollisionObject, nearest.child, FromBt(nearest.m_hitPointWorld),
                FromBt(nearest.m_hitNormalWorld.normalized()), nearest.m_closestHitFraction};
}

}  // namespace engine::solver
