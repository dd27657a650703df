#include "content/cars/BodyMeshes.h"

#include <array>
#include <vector>

namespace content {
namespace {

using engine::Mesh;
using engine::Vec3;

// One slice of the lower body across the car: where it stands along z, the height of its
// top and its half width (-0.5..0.5 units).
struct Station {
  float z;
  float top;
  float halfWidth;
};

// From the rear bumper to the nose: a short deck, a flat waist under the cabin, a hood
// that falls towards the front. The deck's and the hood's heights give each car its shape.
std::array<Station, 7> Stations(float bootTop, float bonnetTop) {
  return {{
      {-0.50f, bootTop - 0.28f, 0.46f},
      {-0.47f, bootTop, 0.49f},
      {-0.36f, 0.50f, 0.50f},
      {0.14f, 0.50f, 0.50f},
      {0.36f, bonnetTop, 0.50f},
      {0.47f, bonnetTop - 0.12f, 0.49f},
      {0.50f, bonnetTop - 0.35f, 0.46f},
  }};
}

// The slice's outline, counter-clockwise seen from the front: bottom left, shoulder left,
// top left, top right, shoulder right, bottom right.
std::array<Vec3, 6> Outline(const Station& s) {
  const float shoulder = std::min(s.top - 0.12f, 0.05f);
  const float bottom = s.halfWidth * 0.94f;
  return {{{-bottom, -0.5f, s.z},
           {-s.halfWidth, shoulder, s.z},
           {-s.halfWidth * 0.9f, s.top, s.z},
           {s.halfWidth * 0.9f, s.top, s.z},
           {s.halfWidth, shoulder, s.z},
           {bottom, -0.5f, s.z}}};
}

void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, int part) {
  mesh.triangles.push_back({{a, b, c}, outward, part});
  mesh.triangles.push_back({{a, c, d}, outward, part});
}

// A convex outline closed by a fan from its first corner.
template <std::size_t N>
void AddCap(Mesh& mesh, const std::array<Vec3, N>& outline, Vec3 outward) {
  for (std::size_t i = 1; i + 1 < N; ++i)
    mesh.triangles.push_back({{outline[0], outline[i], outline[i + 1]}, outward, 0});
}

}  // namespace

std::shared_ptr<const engine::Mesh> LowerBodyMesh(float bootTop, float bonnetTop) {
  const auto stations = Stations(bootTop, bonnetTop);
  auto mesh = std::make_shared<Mesh>();
  for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
    const auto back = Outline(stations[i]), front = Outline(stations[i + 1]);
    for (std::size_t edge = 0; edge < back.size(); ++edge) {
      const std::size_t next = (edge + 1) % back.size();
      const Vec3 middle = (back[edge] + back[next] + front[edge] + front[next]) / 4.0f;
      // Away from the body's core line, which runs low through its middle.
      const Vec3 outward{middle.x, middle.y + 0.2f, 0};
      const int part = edge == 2 ? 1 : 0;  // the top between the two upper corners
      AddQuad(*mesh, back[edge], back[next], front[next], front[edge], outward, part);
    }
  }
  AddCap(*mesh, Outline(stations.front()), {0, 0, -1});
  AddCap(*mesh, Outline(stations.back()), {0, 0, 1});
  return mesh;
}

std::shared_ptr<const engine::Mesh> GreenhouseMesh(float topWidth, float topBack, float topFront) {
  auto mesh = std::make_shared<Mesh>();
  const float x = 0.5f, top = topWidth * 0.5f;
  const std::array<Vec3, 4> base{
      {{-x, -0.5f, -0.5f}, {x, -0.5f, -0.5f}, {x, -0.5f, 0.5f}, {-x, -0.5f, 0.5f}}};
  const std::array<Vec3, 4> roof{
      {{-top, 0.5f, topBack}, {top, 0.5f, topBack}, {top, 0.5f, topFront}, {-top, 0.5f, topFront}}};
  AddCap(*mesh, roof, {0, 1, 0});
  AddCap(*mesh, base, {0, -1, 0});
  const std::array<Vec3, 4> sides{{{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}}};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t next = (i + 1) % 4;
    AddQuad(*mesh, base[i], base[next], roof[next], roof[i], sides[i], 0);
  }
  return mesh;
}

}  // namespace content
