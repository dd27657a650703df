/*
 * Generates the rim models from a table of proportions. The first call to Rim runs BuildRims,
 * which turns each row of kStyles into a mesh through BuildRim; that draws the same flat pattern
 * twice with Face, once for each side of the wheel. Lengths are in rim diameters, so the outer
 * edge is at radius 0.5 and the renderer's size brings it to metres. The finished array stays for
 * the rest of the program, so references to its models remain valid.
 */
#include "content/cars/RimMeshes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "content/cars/Cars.h"

namespace content {
namespace {

using engine::Color;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kRingSegments = 32;

struct RimStyle {
  int spokes;
  float spokeWidth;  // at the hub, in units of the rim's diameter
  float flare;       // outer width / inner width
  // A negative twist leans the spokes the other way.
  float twist;       // radians the outer end turns past the inner end
  bool split;        // each spoke forks into two towards the lip
  float lipWidth;
  float hubRadius;
  Color face;
  Color accent;
};

constexpr Color kSilver{0.78f, 0.79f, 0.82f, 1};
constexpr Color kGunmetal{0.30f, 0.32f, 0.35f, 1};
constexpr Color kChrome{0.93f, 0.94f, 0.96f, 1};
constexpr Color kGold{0.86f, 0.68f, 0.22f, 1};
constexpr Color kBlack{0.08f, 0.08f, 0.09f, 1};
constexpr Color kWhite{0.97f, 0.97f, 0.97f, 1};
constexpr Color kBronze{0.60f, 0.42f, 0.24f, 1};
constexpr Color kRed{0.80f, 0.10f, 0.10f, 1};
constexpr Color kBlue{0.20f, 0.40f, 0.85f, 1};

// A row's position is its rim index, so reordering rows changes which rim an index shows. A row
// too few would still compile and leave a zeroed style, a rim without spokes.
const std::array<RimStyle, kRimCount> kStyles{{
    {5, 0.10f, 1.4f, 0.0f, false, 0.05f, 0.12f, kSilver, kSilver},
    {6, 0.07f, 1.0f, 0.0f, true, 0.05f, 0.10f, kGunmetal, kSilver},
    {10, 0.035f, 1.3f, 0.0f, false, 0.04f, 0.09f, kChrome, kChrome},
    {3, 0.16f, 1.6f, 0.5f, false, 0.06f, 0.12f, kGold, kGold},
    {8, 0.06f, 1.2f, 0.7f, false, 0.05f, 0.10f, kBlack, kRed},
    {4, 0.15f, 1.8f, 0.0f, false, 0.07f, 0.14f, kWhite, kGunmetal},
    {7, 0.07f, 1.5f, 0.0f, false, 0.05f, 0.11f, kBronze, kBronze},
    {14, 0.025f, 1.0f, 0.0f, false, 0.04f, 0.08f, kSilver, kGunmetal},
    {5, 0.08f, 1.0f, 0.0f, true, 0.05f, 0.11f, kBlack, kBlack},
    {6, 0.08f, 1.3f, -0.6f, false, 0.05f, 0.10f, kBlue, kSilver},
    {9, 0.05f, 1.4f, 0.0f, false, 0.08f, 0.10f, kGold, kBlack},
    {16, 0.03f, 1.5f, 0.9f, false, 0.04f, 0.12f, kGunmetal, kChrome},
    {4, 0.08f, 1.0f, 0.0f, true, 0.05f, 0.12f, kRed, kBlack},
    {5, 0.13f, 1.3f, 0.45f, false, 0.05f, 0.12f, kChrome, kChrome},
    {6, 0.09f, 1.2f, 0.0f, false, 0.09f, 0.13f, kBlack, kGold},
}};

// Builds one side of the rim in the plane x = side * 0.5, turned towards that side.
class Face {
 public:
  // Holds a reference, so the mesh must outlive the Face; `side` is -1 or 1.
  Face(Mesh& mesh, float side) : mesh_(mesh), side_(side) {}

  // Corners come in the same order for both sides; only the stored normal tells which way a
  // triangle faces.
  void Triangle(Vec2 a, Vec2 b, Vec2 c, int part, float raise = 0) {
    mesh_.triangles.push_back({{At(a, raise), At(b, raise), At(c, raise)}, {side_, 0, 0}, part});
  }
  // Splits along the diagonal from a to c, so the corners must follow the outline in turn.
  void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, int part, float raise = 0) {
    Triangle(a, b, c, part, raise);
    Triangle(a, c, d, part, raise);
  }
  // An inner radius of 0 makes a disc: a and d then meet at the centre and the second triangle of
  // each quad has no area.
  void Ring(float inner, float outer, int part, float raise = 0) {
    for (int i = 0; i < kRingSegments; ++i) {
      const float a0 = 2 * kPi * i / kRingSegments, a1 = 2 * kPi * (i + 1) / kRingSegments;
      Quad(Polar(inner, a0), Polar(outer, a0), Polar(outer, a1), Polar(inner, a1), part, raise);
    }
  }
  // A bar from `from` to `to`, `inner` wide at its start and `outer` at its end.
  void Bar(Vec2 from, Vec2 to, float inner, float outer, int part) {
    // The two ends must differ, as a zero length cannot be normalized.
    const Vec2 along = glm::normalize(to - from);
    const Vec2 across(-along.y, along.x);
    Quad(from - across * (inner / 2), to - across * (outer / 2), to + across * (outer / 2),
         from + across * (inner / 2), part);
  }

  // At maps the first component to up and the second to forward, so angle 0 is the top of the
  // wheel and growing angles turn towards the front.
  static Vec2 Polar(float radius, float angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
  }

 private:
  // The wheel's plane is y (up) and z (forward); hubs stand a little proud of the face.
  Vec3 At(Vec2 point, float raise) const { return {side_ * (0.5f + raise), point.x, point.y}; }

  Mesh& mesh_;
  float side_;
};

Mesh BuildRim(const RimStyle& style) {
  Mesh mesh;
  constexpr float kOuter = 0.5f;
  const float lipInner = kOuter - style.lipWidth;
  for (const float side : {-1.0f, 1.0f}) {
    Face face(mesh, side);
    face.Ring(lipInner, kOuter, 1);
    face.Ring(lipInner - 0.03f, lipInner, 0);
    face.Ring(0, style.hubRadius, 1, 0.06f);
    for (int k = 0; k < style.spokes; ++k) {
      const float angle = 2 * kPi * k / style.spokes;
      // Starts a little inside the hub's edge, so the raised disc covers the spoke's root.
      const Vec2 from = Face::Polar(style.hubRadius * 0.9f, angle);
      const float outerWidth = style.spokeWidth * style.flare;
      if (style.split) {
        // Spokes are 2 * pi / spokes apart, so each branch swings out by 0.3 of that gap. With 6
        // spokes that is 18 degrees either way: the tips of a pair are 36 degrees apart, with 24
        // to the next pair.
        const float fork = 0.6f * kPi / style.spokes;
        // The fork lies halfway out and takes half the twist, so stem and branches lean the same
        // way.
        const Vec2 middle = Face::Polar((style.hubRadius + lipInner) / 2, angle + style.twist / 2);
        face.Bar(from, middle, style.spokeWidth, style.spokeWidth, 0);
        for (const float branch : {-fork, fork})
          face.Bar(middle, Face::Polar(lipInner, angle + style.twist + branch),
                   style.spokeWidth * 0.6f, outerWidth * 0.6f, 0);
      } else {
        face.Bar(from, Face::Polar(lipInner, angle + style.twist), style.spokeWidth, outerWidth, 0);
      }
    }
  }
  return mesh;
}

std::array<RimModel, kRimCount> BuildRims() {
  std::array<RimModel, kRimCount> rims;
  for (int r = 0; r < kRimCount; ++r) {
    const RimStyle& style = kStyles[r];
    const std::string name = "Rim" + std::to_string(r);
    Mesh mesh = BuildRim(style);
    mesh.name = name;
    // The order of the materials must match the part numbers used in BuildRim: face first, then
    // accent.
    rims[r] = {std::make_shared<const Mesh>(std::move(mesh)),
               {{name, style.face}, {name + "Lip", style.accent}}};
  }
  return rims;
}

}  // namespace

// The array is built on the first call and only then. A negative r becomes a huge index in the
// cast, so at() throws for it just as for one past the end.
const RimModel& Rim(int r) {
  static const std::array<RimModel, kRimCount> rims = BuildRims();
  return rims.at(static_cast<std::size_t>(r));
}

}  // namespace content
