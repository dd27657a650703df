#include "content/cars/BodyMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace content {
namespace {

using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

constexpr float kArchGap = 0.05f;  // metres between a tyre and its arch
constexpr float kCrown = 0.015f;   // the top rises this much to its middle

// Piecewise linear through points sorted by x.
float Along(const std::vector<Vec2>& line, float x) {
  if (x <= line.front().x) return line.front().y;
  for (std::size_t i = 1; i < line.size(); ++i)
    if (x <= line[i].x) {
      const float t = (x - line[i - 1].x) / (line[i].x - line[i - 1].x);
      return line[i - 1].y + (line[i].y - line[i - 1].y) * t;
    }
  return line.back().y;
}

class LowerBody {
 public:
  explicit LowerBody(const BodyShape& s) : s_(s), archRadius_(s.wheelRadius + kArchGap) {
    const float half = s.length / 2;
    top_ = {{-half, s.tail - 0.10f}, {-half + 0.12f, s.tail}, {s.baseBack - 0.02f, s.deck},
            {s.baseBack, s.waist},   {s.baseFront, s.waist},  {half - 0.15f, s.bonnet},
            {half, s.nose}};
    bottom_ = {{-half, s.sill + 0.10f},
               {-half + 0.3f, s.sill},
               {half - 0.3f, s.sill},
               {half, s.sill + 0.10f}};
  }

  // Where the loft has a slice: every corner of the side lines, and close steps over
  // each arch so it reads round.
  std::vector<float> Stations() const {
    std::vector<float> z;
    for (const Vec2& point : top_) z.push_back(point.x);
    for (const Vec2& point : bottom_) z.push_back(point.x);
    for (const float axle : {s_.frontAxle, s_.rearAxle})
      for (int step = 0; step <= 12; ++step)
        z.push_back(axle - archRadius_ *
                               std::cos(std::numbers::pi_v<float> * static_cast<float>(step) / 12));
    std::sort(z.begin(), z.end());
    z.erase(std::unique(z.begin(), z.end(), [](float a, float b) { return b - a < 0.005f; }),
            z.end());
    return z;
  }

  // The slice across the body at z, counter-clockwise seen from the front: the bottom,
  // shoulder and top edge on the left, the crowned top's two inner corners, then the
  // right side. Over a wheel the bottom is the arch, and the side stands out.
  std::array<Vec3, 8> Slice(float z) const {
    const float top = Along(top_, z);
    const float bottom = std::min(std::max(Along(bottom_, z), ArchTop(z)), top - 0.05f);
    const float belt = s_.sill + 0.55f * (s_.waist - s_.sill);
    const float shoulder = std::clamp(belt, bottom + 0.02f, top - 0.03f);
    const float side = s_.width / 2 - s_.archFlare * (1 - Archness(z));
    const float body = s_.width / 2 - s_.archFlare;
    return {{{-body * 0.96f, bottom, z},
             {-side, shoulder, z},
             {-body * 0.94f, top, z},
             {-body * 0.6f, top + kCrown, z},
             {body * 0.6f, top + kCrown, z},
             {body * 0.94f, top, z},
             {side, shoulder, z},
             {body * 0.96f, bottom, z}}};
  }

 private:
  // The arch's underside height at z, or 0 away from the wheels.
  float ArchTop(float z) const {
    float height = 0;
    for (const float axle : {s_.frontAxle, s_.rearAxle}) {
      const float dz = z - axle;
      if (std::abs(dz) < archRadius_)
        height = std::max(height, s_.wheelRadius + std::sqrt(archRadius_ * archRadius_ - dz * dz));
    }
    return height;
  }
  // 1 over an arch, 0 a hand's width from it: how far the side stands out.
  float Archness(float z) const {
    float most = 0;
    for (const float axle : {s_.frontAxle, s_.rearAxle})
      most =
          std::max(most, std::clamp((archRadius_ + 0.1f - std::abs(z - axle)) / 0.1f, 0.0f, 1.0f));
    return most;
  }

  const BodyShape& s_;
  float archRadius_;
  std::vector<Vec2> top_, bottom_;
};

void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, int part) {
  mesh.triangles.push_back({{a, b, c}, outward, part});
  mesh.triangles.push_back({{a, c, d}, outward, part});
}

// A slice closed by a fan from its middle, which every corner can see.
template <std::size_t N>
void AddCap(Mesh& mesh, const std::array<Vec3, N>& outline, Vec3 outward) {
  Vec3 middle(0);
  for (const Vec3& corner : outline) middle += corner / static_cast<float>(N);
  for (std::size_t i = 0; i < N; ++i)
    mesh.triangles.push_back({{middle, outline[i], outline[(i + 1) % N]}, outward, 0});
}

Mesh BuildLowerBody(const BodyShape& shape) {
  const LowerBody body(shape);
  Mesh mesh;
  mesh.name = std::string(shape.name) + "Body";
  const std::vector<float> stations = body.Stations();
  for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
    const auto back = body.Slice(stations[i]), front = body.Slice(stations[i + 1]);
    const float core = (back[0].y + back[3].y) / 2;
    for (std::size_t edge = 0; edge < back.size(); ++edge) {
      const std::size_t next = (edge + 1) % back.size();
      const Vec3 middle = (back[edge] + back[next] + front[edge] + front[next]) / 4.0f;
      const Vec3 outward{middle.x, middle.y - core, 0};
      const int part = edge >= 2 && edge <= 4 ? 1 : 0;  // between the two top edges
      AddQuad(mesh, back[edge], back[next], front[next], front[edge], outward, part);
    }
  }
  AddCap(mesh, body.Slice(stations.front()), {0, 0, -1});
  AddCap(mesh, body.Slice(stations.back()), {0, 0, 1});
  return mesh;
}

Mesh BuildGreenhouse(const BodyShape& s) {
  Mesh mesh;
  mesh.name = std::string(s.name) + "Greenhouse";
  const Vec3 c = GreenhouseCentre(s);
  const float base = (s.width / 2 - s.archFlare) * 0.92f, roof = base * s.roofWidth;
  const std::array<Vec3, 4> bottom{{{-base, s.waist, s.baseBack},
                                    {base, s.waist, s.baseBack},
                                    {base, s.waist, s.baseFront},
                                    {-base, s.waist, s.baseFront}}};
  const std::array<Vec3, 4> top{{{-roof, s.roofHeight, s.roofBack},
                                 {roof, s.roofHeight, s.roofBack},
                                 {roof, s.roofHeight, s.roofFront},
                                 {-roof, s.roofHeight, s.roofFront}}};
  auto at = [&](Vec3 point) { return point - c; };
  AddQuad(mesh, at(top[0]), at(top[1]), at(top[2]), at(top[3]), {0, 1, 0}, 0);
  AddQuad(mesh, at(bottom[0]), at(bottom[1]), at(bottom[2]), at(bottom[3]), {0, -1, 0}, 0);
  const std::array<Vec3, 4> sides{{{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}}};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t next = (i + 1) % 4;
    AddQuad(mesh, at(bottom[i]), at(bottom[next]), at(top[next]), at(top[i]), sides[i], 0);
  }
  return mesh;
}

using MeshPerStyle = std::array<std::shared_ptr<const Mesh>, kBodyShapes.size()>;

std::shared_ptr<const Mesh> Cached(MeshPerStyle& meshes, BodyStyle style,
                                   Mesh (*build)(const BodyShape&)) {
  auto& mesh = meshes[static_cast<std::size_t>(style)];
  if (!mesh) mesh = std::make_shared<const Mesh>(build(ShapeOf(style)));
  return mesh;
}

}  // namespace

std::shared_ptr<const Mesh> LowerBodyMesh(BodyStyle style) {
  static MeshPerStyle meshes;
  return Cached(meshes, style, BuildLowerBody);
}

std::shared_ptr<const Mesh> GreenhouseMesh(BodyStyle style) {
  static MeshPerStyle meshes;
  return Cached(meshes, style, BuildGreenhouse);
}

Vec3 GreenhouseCentre(const BodyShape& s) {
  return {0, (s.waist + s.roofHeight) / 2,
          (std::min(s.baseBack, s.roofBack) + std::max(s.baseFront, s.roofFront)) / 2};
}

}  // namespace content
