/*
 * Builds the unit shapes as triangle lists, once each, and hands out references to them. The
 * builders don't care which way a triangle winds: each one carries a rough outward direction, and
 * MeshBuffers::Of swaps corners to match it. A new shape therefore needs correct outward vectors,
 * while their length is of no account there.
 */
#include "app/render/Meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::render {
namespace {

using engine::Vec3;

// Around a full turn this gives steps of 15 degrees, the same as the sphere's 180 degrees over 12
// rings.
constexpr int kRoundSegments = 24;
constexpr int kSphereRings = 12;

// Splits the quad along a to c, so the corners must follow its edge in order, in either direction.
void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, int part = 0) {
  mesh.triangles.push_back({{a, b, c}, outward, part});
  mesh.triangles.push_back({{a, c, d}, outward, part});
}

Mesh Box() {
  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-0.5f, 0.5f}) {
      // The two axes that span the face: for axis 1 (y), u is 2 (z) and v is 0 (x).
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      auto corner = [&](float a, float b) {
        Vec3 point(0);
        point[axis] = side;
        point[u] = a;
        point[v] = b;
        return point;
      };
      Vec3 outward(0);
      outward[axis] = side;
      AddQuad(mesh, corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f),
              corner(-0.5f, 0.5f), outward);
    }
  }
  return mesh;
}

Mesh Sphere() {
  Mesh mesh;
  auto point = [](int ring, int segment) {
    const float polar = std::numbers::pi_v<float> * ring / kSphereRings;
    const float around = 2 * std::numbers::pi_v<float> * segment / kRoundSegments;
    return 0.5f * Vec3(std::sin(polar) * std::cos(around), std::cos(polar),
                       std::sin(polar) * std::sin(around));
  };
  for (int ring = 0; ring < kSphereRings; ++ring) {
    for (int segment = 0; segment < kRoundSegments; ++segment) {
      // On ring 0 both a and b are the top pole, so the quad's first triangle has no area and is
      // skipped when the buffer is made.
      const Vec3 a = point(ring, segment), b = point(ring, segment + 1);
      const Vec3 c = point(ring + 1, segment + 1), d = point(ring + 1, segment);
      // The sphere is centred on the origin, so the mean of the corners points outwards.
      AddQuad(mesh, a, b, c, d, (a + b + c + d) / 4.0f);
    }
  }
  return mesh;
}

// A round solid along y: radius 0.5 at the bottom, `topRadius` at the top. Its caps are
// part 1.
Mesh RoundSolid(float topRadius) {
  Mesh mesh;
  auto rim = [](int segment, float y, float radius) {
    const float around = 2 * std::numbers::pi_v<float> * segment / kRoundSegments;
    return Vec3(radius * std::cos(around), y, radius * std::sin(around));
  };
  auto addCap = [&](int segment, float y, float radius) {
    // The cap's own height doubles as its direction: 0.5 faces up and -0.5 faces down.
    const Vec3 center(0, y, 0), outward(0, y, 0);
    mesh.triangles.push_back(
        {{center, rim(segment, y, radius), rim(segment + 1, y, radius)}, outward, 1});
  };
  const Vec3 apex(0, 0.5f, 0);
  for (int segment = 0; segment < kRoundSegments; ++segment) {
    const Vec3 b0 = rim(segment, -0.5f, 0.5f), b1 = rim(segment + 1, -0.5f, 0.5f);
    // The sum of the two edge directions points through the middle of the segment.
    const Vec3 side = rim(segment, 0, 1) + rim(segment + 1, 0, 1);
    if (topRadius > 0) {
      AddQuad(mesh, b0, b1, rim(segment + 1, 0.5f, topRadius), rim(segment, 0.5f, topRadius), side);
      addCap(segment, 0.5f, topRadius);
    } else {
      // A zero top radius makes a cone: one triangle per segment up to the apex and no top cap.
      // The added 0.5 tilts the direction upwards with the slope.
      mesh.triangles.push_back({{b0, b1, apex}, side + Vec3(0, 0.5f, 0), 0});
    }
    addCap(segment, -0.5f, 0.5f);
  }
  return mesh;
}

// A tyre along x: tread blocks around its face with grooves between them, each side a
// ring of tyre round the rim (part 1) in its middle.
Mesh Wheel() {
  constexpr int kBlocks = 18;  // tread blocks, as many grooves between them
  constexpr float kGrooveRadius = 0.465f, kRimRadius = 0.3f;
  Mesh mesh;
  auto at = [](float x, float angle, float radius) {
    return Vec3(x, radius * std::cos(angle), radius * std::sin(angle));
  };
  // Blocks and grooves take equal turns: 36 steps of 10 degrees, even ones at radius 0.5 and odd
  // ones at 0.465.
  const int steps = 2 * kBlocks;
  for (int step = 0; step < steps; ++step) {
    const float a0 = 2 * std::numbers::pi_v<float> * step / steps;
    const float a1 = 2 * std::numbers::pi_v<float> * (step + 1) / steps;
    const bool block = step % 2 == 0;
    const float radius = block ? 0.5f : kGrooveRadius;
    const Vec3 outward = at(0, (a0 + a1) / 2, 1);
    AddQuad(mesh, at(-0.5f, a0, radius), at(0.5f, a0, radius), at(0.5f, a1, radius),
            at(-0.5f, a1, radius), outward);
    // The groove's wall where this step ends, facing into the groove.
    const Vec3 along(0, -std::sin(a1), std::cos(a1));
    // Step 0 is a block ending at 10 degrees, so its wall faces onwards; step 1 is a groove ending
    // at 20 degrees, so the wall there faces back.
    AddQuad(mesh, at(-0.5f, a1, kGrooveRadius), at(0.5f, a1, kGrooveRadius), at(0.5f, a1, 0.5f),
            at(-0.5f, a1, 0.5f), block ? along : -along);
    for (const float side : {-0.5f, 0.5f}) {
      const Vec3 out(side, 0, 0);
      mesh.triangles.push_back(
          {{Vec3(side, 0, 0), at(side, a0, kRimRadius), at(side, a1, kRimRadius)}, out, 1});
      // The ring reaches out to this step's own radius, so the side is notched wherever the tread
      // has a groove.
      AddQuad(mesh, at(side, a0, kRimRadius), at(side, a0, radius), at(side, a1, radius),
              at(side, a1, kRimRadius), out);
    }
  }
  return mesh;
}

Mesh Plane() {
  Mesh mesh;
  mesh.closed = false;
  // In this order the corners wind to face down; the outward vector (0, 1, 0) makes
  // MeshBuffers::Of turn them up.
  AddQuad(mesh, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0});
  return mesh;
}

}  // namespace

const Mesh& MeshOf(engine::MeshShape shape) {
  using engine::MeshShape;
  // Built together on the first call and kept until the program ends, so their addresses stay
  // fixed, as a cache keyed by address needs.
  static const Mesh box = Box(), sphere = Sphere(), cylinder = RoundSolid(0.5f), wheel = Wheel(),
                    plane = Plane(), cone = RoundSolid(0);
  switch (shape) {
    case MeshShape::Sphere:
      return sphere;
    case MeshShape::Cylinder:
      return cylinder;
    case MeshShape::Wheel:
      return wheel;
    case MeshShape::Plane:
      return plane;
    case MeshShape::Cone:
      return cone;
    default:
      return box;
  }
}

}  // namespace app::render
