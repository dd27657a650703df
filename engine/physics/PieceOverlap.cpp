#include "engine/physics/PieceOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace engine::solver {
namespace {

// Within this much (metres, plus a share of both margins) of touching, the general test
// decides: it stops once a step gains less than a ten-thousandth of the distance or the
// new corner lies within a centimetre of a recent one, so near touching its answer may
// differ from the exact one.
constexpr btScalar kUnsure = 0.02f;
constexpr btScalar kUnsureShare = 0.002f;
// Added to the cosines between two boxes' axes, so edges that are nearly parallel neither
// make up a separating axis out of rounding nor hide one.
constexpr btScalar kParallel = 1e-6f;

// What is known of the distance between two cores without the general test.
struct CoreGap {
  btScalar atLeast;  // they are at least this far apart
  bool exact;        // and exactly this far
};

CoreGap PointToBox(const btVector3& point, const btBoxShape& box, const btTransform& pose) {
  const btVector3 local = pose.invXform(point);
  const btVector3& half = box.getHalfExtentsWithoutMargin();
  const btVector3 outside(std::max(btFabs(local.x()) - half.x(), btScalar(0)),
                          std::max(btFabs(local.y()) - half.y(), btScalar(0)),
                          std::max(btFabs(local.z()) - half.z(), btScalar(0)));
  return {outside.length(), true};
}

// The separating-axis test of two boxes: the faces of each and the 9 edge directions.
// Cores separated along none of them intersect (0, exactly); otherwise the widest gap
// along a unit axis is less than or equal to their distance.
CoreGap BoxToBox(const btBoxShape& a, const btTransform& at, const btBoxShape& b,
                 const btTransform& bt) {
  const btVector3& ha = a.getHalfExtentsWithoutMargin();
  const btVector3& hb = b.getHalfExtentsWithoutMargin();
  const btMatrix3x3 toA = at.getBasis().transpose();
  const btMatrix3x3 r = toA * bt.getBasis();  // r[i][j]: A's axis i against B's axis j
  const btVector3 t = toA * (bt.getOrigin() - at.getOrigin());
  btScalar cosine[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) cosine[i][j] = btFabs(r[i][j]) + kParallel;

  bool separated = false;
  btScalar widest = 0;
  const auto axis = [&](btScalar distance, btScalar reach, btScalar length) {
    const btScalar gap = distance - reach;
    if (gap <= 0) return;
    separated = true;
    if (length > btScalar(1e-3)) widest = std::max(widest, gap / length);
  };
  for (int i = 0; i < 3; ++i)
    axis(btFabs(t[i]), ha[i] + hb[0] * cosine[i][0] + hb[1] * cosine[i][1] + hb[2] * cosine[i][2],
         1);
  for (int j = 0; j < 3; ++j)
    axis(btFabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]),
         ha[0] * cosine[0][j] + ha[1] * cosine[1][j] + ha[2] * cosine[2][j] + hb[j], 1);
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar reach = ha[i1] * cosine[i2][j] + ha[i2] * cosine[i1][j] +
                             hb[j1] * cosine[i][j2] + hb[j2] * cosine[i][j1];
      const btScalar length = btSqrt(std::max(btScalar(1) - r[i][j] * r[i][j], btScalar(0)));
      axis(btFabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]), reach, length);
    }
  }
  if (!separated) return {0, true};
  return {widest, false};
}

std::optional<CoreGap> GapBetween(const btConvexShape& a, const btTransform& at,
                                  const btConvexShape& b, const btTransform& bt) {
  const int kindA = a.getShapeType(), kindB = b.getShapeType();
  // A sphere's core is its centre.
  if (kindA == SPHERE_SHAPE_PROXYTYPE && kindB == SPHERE_SHAPE_PROXYTYPE)
    return CoreGap{at.getOrigin().distance(bt.getOrigin()), true};
  if (kindA == SPHERE_SHAPE_PROXYTYPE && kindB == BOX_SHAPE_PROXYTYPE)
    return PointToBox(at.getOrigin(), static_cast<const btBoxShape&>(b), bt);
  if (kindA == BOX_SHAPE_PROXYTYPE && kindB == SPHERE_SHAPE_PROXYTYPE)
    return PointToBox(bt.getOrigin(), static_cast<const btBoxShape&>(a), at);
  if (kindA == BOX_SHAPE_PROXYTYPE && kindB == BOX_SHAPE_PROXYTYPE)
    return BoxToBox(static_cast<const btBoxShape&>(a), at, static_cast<const btBoxShape&>(b), bt);
  return std::nullopt;
}

}  // namespace

bool ConvexOverlap(const btConvexShape& a, const btTransform& at, const btConvexShape& b,
                   const btTransform& bt) {
  // Only the distance between the cores is asked for, never how deep they are in each
  // other, which costs far more.
  btGjkEpaSolver2::sResults results;
  if (!btGjkEpaSolver2::Distance(&a, at, &b, bt, bt.getOrigin() - at.getOrigin(), results))
    return true;  // the cores themselves overlap
  return results.distance < a.getMargin() + b.getMargin();
}

bool PiecesOverlap(const btConvexShape& a, const btTransform& at, const btConvexShape& b,
                   const btTransform& bt) {
  if (const std::optional<CoreGap> gap = GapBetween(a, at, b, bt)) {
    const btScalar reach = a.getMargin() + b.getMargin();
    const btScalar unsure = kUnsure + kUnsureShare * reach;
    if (gap->atLeast > reach + unsure) return false;
    if (gap->exact && gap->atLeast < reach - unsure) return true;
  }
  return ConvexOverlap(a, at, b, bt);
}

}  // namespace engine::solver
