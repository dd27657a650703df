/*
 * Tests spheres and upright boxes against each other and against rays, in closed form. Overlap and
 * IntersectRay pick a routine by the shapes' kinds. The routines that involve one box work in its
 * local frame, where it is aligned with the axes, and turn the resulting normal back to world
 * space; two boxes are compared along their axes in world space.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr Vec3 kUp{0, 1, 0};

// The second component of a ground vector is world z, not height.
Vec3 Ground(Vec2 axis) {
  return {axis.x, 0, axis.y};
}

// The dot products give true local distances only while axisX and axisZ are perpendicular unit
// vectors.
Vec3 ToLocal(const WorldShape& box, Vec3 world) {
  const Vec3 offset = world - box.center;
  return {glm::dot(offset, Ground(box.axisX)), offset.y, glm::dot(offset, Ground(box.axisZ))};
}

Vec3 ToWorldDirection(const WorldShape& box, Vec3 local) {
  return Ground(box.axisX) * local.x + kUp * local.y + Ground(box.axisZ) * local.z;
}

// The middle of the region the two bounds share. Across a gap the same sum gives the middle of the
// gap: x ranges 0 to 1 and 3 to 4 give 2.
Vec3 PointBetween(const WorldShape& a, const WorldShape& b) {
  const Bounds ba = a.GetBounds(), bb = b.GetBounds();
  return (glm::max(ba.min, bb.min) + glm::min(ba.max, bb.max)) * 0.5f;
}

Penetration SphereSphere(const WorldShape& a, const WorldShape& b) {
  const Vec3 offset = b.center - a.center;
  const float distance = glm::length(offset);
  Penetration result;
  result.depth = a.radius + b.radius - distance;
  // Spheres with the same centre have no direction between them, so up is chosen rather than
  // dividing by zero.
  result.normal = distance > 1e-6f ? offset / distance : kUp;
  // Halfway between the two surfaces: radii 1 and 1 at distance 1.5 overlap by 0.5, and the point
  // lies 0.75 from a's centre.
  result.point = a.center + result.normal * (a.radius - result.depth * 0.5f);
  return result;
}

// Upright boxes: separating axes are the four ground axes and y. The smallest overlap
// is the way out; with a gap, the largest gap found.
Penetration BoxBox(const WorldShape& a, const WorldShape& b) {
  const Vec3 offset = b.center - a.center;
  const Vec3 axes[] = {Ground(a.axisX), Ground(a.axisZ), Ground(b.axisX), Ground(b.axisZ)};
  auto reach = [](const WorldShape& box, Vec3 axis) {
    return box.halfSize.x * std::abs(glm::dot(Ground(box.axisX), axis)) +
           box.halfSize.z * std::abs(glm::dot(Ground(box.axisZ), axis));
  };
  Penetration result;
  result.depth = a.halfSize.y + b.halfSize.y - std::abs(offset.y);
  result.normal = offset.y >= 0 ? kUp : -kUp;
  for (const Vec3& axis : axes) {
    const float along = glm::dot(offset, axis);
    const float overlap = reach(a, axis) + reach(b, axis) - std::abs(along);
    // Starting from y, only a strictly smaller overlap wins, so a tie keeps the earlier axis.
    // Aligned boxes of half size 1 offset by (1.5, 0, 0.5) overlap by 2 in y, 0.5 in x and 1.5 in
    // z, so x is chosen.
    if (overlap < result.depth) {
      result.depth = overlap;
      result.normal = along >= 0 ? axis : -axis;
    }
  }
  result.point = PointBetween(a, b);
  return result;
}

// Normal from the box towards the sphere.
Penetration BoxSphere(const WorldShape& box, const WorldShape& sphere) {
  const Vec3 local = ToLocal(box, sphere.center);
  const Vec3 closest = glm::clamp(local, -box.halfSize, box.halfSize);
  Penetration result;
  // Clamping leaves a point inside unchanged, so the exact comparison holds; a centre right on a
  // face counts as inside.
  if (closest == local) {
    // The centre is inside the box: leave through the nearest face.
    int axis = 0;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
      const float room = box.halfSize[i] - std::abs(local[i]);
      if (room < best) {
        best = room;
        axis = i;
      }
    }
    Vec3 normal{0, 0, 0};
    normal[axis] = local[axis] >= 0 ? 1.0f : -1.0f;
    // The sphere must clear the face entirely: with half size 1, local x 0.75 and radius 0.5,
    // depth is 0.75, which takes the centre to 1.5.
    result.depth = sphere.radius + best;
    result.normal = ToWorldDirection(box, normal);
    result.point = sphere.center;
    return result;
  }
  const Vec3 away = local - closest;
  const float distance = glm::length(away);
  // Negative when the sphere falls short of the box: radius 0.5 at distance 0.75 gives a gap of
  // 0.25.
  result.depth = sphere.radius - distance;
  result.normal = ToWorldDirection(box, away / distance);
  result.point = box.center + ToWorldDirection(box, closest);
  return result;
}

std::optional<RayEntry> RaySphere(const WorldShape& sphere, Vec3 origin, Vec3 direction) {
  const Vec3 offset = origin - sphere.center;
  const float c = glm::dot(offset, offset) - sphere.radius * sphere.radius;
  if (c <= 0) return RayEntry{0, -direction};
  const float b = glm::dot(offset, direction);
  const float discriminant = b * b - c;
  // The origin is outside here, so a positive b means the ray is heading away and both crossings
  // lie behind it.
  if (b > 0 || discriminant < 0) return std::nullopt;
  // The smaller root is the entry. From 5 away, aimed at the centre of a sphere of radius 1, b is
  // -5 and c is 24, which gives 4.
  const float distance = -b - std::sqrt(discriminant);
  return RayEntry{distance, glm::normalize(origin + direction * distance - sphere.center)};
}

std::optional<RayEntry> RayBox(const WorldShape& box, Vec3 origin, Vec3 direction) {
  const Vec3 start = ToLocal(box, origin);
  const Vec3 heading{glm::dot(direction, Ground(box.axisX)), direction.y,
                     glm::dot(direction, Ground(box.axisZ))};
  float enter = 0, leave = std::numeric_limits<float>::max();
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these two faces never crosses them: it misses if it starts outside them,
    // and otherwise they set no limit.
    if (std::abs(heading[i]) < 1e-9f) {
      if (std::abs(start[i]) > box.halfSize[i]) return std::nullopt;
      continue;
    }
    float near = (-box.halfSize[i] - start[i]) / heading[i];
    float far = (box.halfSize[i] - start[i]) / heading[i];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      enterAxis = i;
    }
    leave = std::min(leave, far);
    // The ray leaves one pair of faces before entering another, or the box lies behind the origin,
    // where leave is negative and enter is at least 0.
    if (enter > leave) return std::nullopt;
  }
  // No face was entered ahead of the origin, so the ray starts within the box.
  if (enterAxis < 0) return RayEntry{0, -direction};
  Vec3 normal{0, 0, 0};
  normal[enterAxis] = heading[enterAxis] > 0 ? -1.0f : 1.0f;
  return RayEntry{enter, ToWorldDirection(box, normal)};
}

}  // namespace

Bounds WorldShape::GetBounds() const {
  if (kind == Kind::Sphere) return {center - Vec3(radius), center + Vec3(radius)};
  // The box's corners reach furthest along each world axis by the sum of both half extents'
  // shares: half sizes 1 and 2 turned by 45 degrees reach about 2.12 in x and z.
  const Vec3 reach{std::abs(axisX.x) * halfSize.x + std::abs(axisZ.x) * halfSize.z, halfSize.y,
                   std::abs(axisX.y) * halfSize.x + std::abs(axisZ.y) * halfSize.z};
  return {center - reach, center + reach};
}

Penetration Overlap(const WorldShape& a, const WorldShape& b) {
  using Kind = WorldShape::Kind;
  if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return SphereSphere(a, b);
  if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b);
  if (a.kind == Kind::Box) return BoxSphere(a, b);
  // BoxSphere's normal points from the box, here b, to the sphere, so it is turned round to point
  // from a to b.
  Penetration flipped = BoxSphere(b, a);
  flipped.normal = -flipped.normal;
  return flipped;
}

std::optional<RayEntry> IntersectRay(const WorldShape& shape, Vec3 origin, Vec3 direction) {
  return shape.kind == WorldShape::Kind::Sphere ? RaySphere(shape, origin, direction)
                                                : RayBox(shape, origin, direction);
}

}  // namespace engine
