/*
 * Turns a row of kBodyShapes into renderers and colliders hung on the caller's scene objects.
 * AddBodyParts, AddWheels and AddShell share no state; their parts fit together because each works
 * from the same row, through ShapeOf and BodyHalfWidth. Body parts and wheels are placed in
 * unscaled metres under the object given, while AddShell alone takes a scale and an offset for its
 * boxes.
 */
#include "content/cars/CarModel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/cars/BodyMeshes.h"
#include "content/cars/RimMeshes.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Projector.h"
#include "engine/physics/BoxCollider.h"

namespace content {
namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::MeshShape;
using engine::Vec3;

constexpr Color kTrim{0.12f, 0.12f, 0.14f, 1};
constexpr Color kTyre{0.06f, 0.06f, 0.06f, 1};
// Seats and pillars seen through clear glass; the glass itself is dark, so its tint
// (alpha) runs from the light interior to black windows.
constexpr Color kInterior{0.62f, 0.60f, 0.56f, 1};
constexpr Color kGlass{0.04f, 0.05f, 0.07f, 0.45f};
constexpr Color kNeon{0.10f, 0.90f, 1.00f, 1};
constexpr Color kHeadlight{1.00f, 0.96f, 0.80f, 1};
constexpr Color kTaillight{1.00f, 0.42f, 0.36f, 1};  // lighter than any red paint

engine::SceneObject& AddBox(engine::SceneObject& parent, const std::string& name, Vec3 position,
                            Vec3 size, Material material) {
  engine::SceneObject& part = parent.AddChild(name);
  part.GetTransform().SetLocalPosition(position);
  part.AddComponent<MeshRenderer>(MeshShape::Box, size, std::move(material));
  return part;
}

// Half the body's width between the arches.
float BodyHalfWidth(const BodyShape& s) {
  // The Suv, 1.95 wide with 0.04 of flare, gives 0.975 - 0.04 = 0.935.
  return s.width / 2 - s.archFlare;
}

// Lamps just proud of the nose and the tail, under their top edges, so the two ends read
// apart; dark bumpers and a grille below them.
void AddEnds(engine::SceneObject& body, const BodyShape& s, const std::string& prefix) {
  const float half = BodyHalfWidth(s), end = s.length / 2;
  // Each lamp is 0.42 of the half width across and centred at 0.62 of it, so it spans 0.41 to
  // 0.83; the grille reaches only 0.35 and stays between the two headlights.
  const Vec3 lamp{half * 0.42f, 0.10f, 0.04f};
  for (const float side : {-1.0f, 1.0f}) {
    const std::string name = side < 0 ? "Left" : "Right";
    AddBox(body, prefix + "Headlight" + name, {side * half * 0.62f, s.nose - 0.10f, end}, lamp,
           {"Headlight", kHeadlight});
    AddBox(body, prefix + "Taillight" + name, {side * half * 0.62f, s.tail - 0.16f, -end}, lamp,
           {"Taillight", kTaillight});
  }
  // Centred 0.02 inside the end and 0.08 deep, a bumper stands out by 0.02, level with the lamps,
  // whose 0.04 of depth straddles the end.
  const Vec3 bumper{half * 1.9f, 0.14f, 0.08f};
  AddBox(body, prefix + "FrontBumper", {0, s.sill + 0.16f, end - 0.02f}, bumper, {"Bumper", kTrim});
  AddBox(body, prefix + "RearBumper", {0, s.sill + 0.16f, -end + 0.02f}, bumper, {"Bumper", kTrim});
  // Three tenths of the height from sill to nose, with a floor of 0.08 for a very shallow front.
  // The SportsCar has the least height there and still gets (0.48 - 0.13) * 0.3 = 0.105, so none
  // of the six styles meets the floor.
  AddBox(body, prefix + "Grille", {0, (s.nose + s.sill) / 2 + 0.02f, end + 0.005f},
         {half * 0.7f, std::max(0.08f, (s.nose - s.sill) * 0.3f), 0.03f}, {"Grille", kTrim});
}

void AddStyleParts(engine::SceneObject& body, const BodyShape& s, const std::string& prefix) {
  // The 0.92 narrows the body to the greenhouse's base and recurs in AddBodyParts' roof and
  // AddShell's upper box, so the three have to change together. For the Suv the roof's half width
  // is 0.935 * 0.92 * 0.86, about 0.74, which puts the rails at about 0.63.
  const float roofHalf = BodyHalfWidth(s) * 0.92f * s.roofWidth;
  const float roofLength = s.roofFront - s.roofBack, roofZ = (s.roofBack + s.roofFront) / 2;
  if (s.roofRails)
    for (const float side : {-1.0f, 1.0f})
      AddBox(body, prefix + (side < 0 ? "RoofRailLeft" : "RoofRailRight"),
             {side * roofHalf * 0.85f, s.roofHeight + 0.05f, roofZ}, {0.04f, 0.05f, roofLength},
             {"Rail", kTrim});
  // The struts rise from the deck to 0.26 above it and the wing's underside lies at 0.255, so they
  // meet without a gap. The wing, 0.28 deep, ends 0.08 ahead of the tail.
  if (s.rearWing) {
    const float z = -s.length / 2 + 0.22f;
    for (const float side : {-1.0f, 1.0f})
      AddBox(body, prefix + (side < 0 ? "WingStrutLeft" : "WingStrutRight"),
             {side * s.width * 0.3f, s.deck + 0.13f, z}, {0.04f, 0.26f, 0.08f}, {"Wing", kTrim});
    AddBox(body, prefix + "Wing", {0, s.deck + 0.27f, z}, {s.width * 0.86f, 0.03f, 0.28f},
           {"Wing", kTrim});
  }
}

}  // namespace

// The order of the AddChild calls is part of the contract, as parts are looked up by position.
// Without neon everything after Glass moves up one, so Roof is child 3 instead of 4.
void AddBodyParts(engine::SceneObject& body, BodyStyle style, Color paint, bool neon,
                  const std::string& prefix) {
  const BodyShape& s = ShapeOf(style);
  body.AddChild(prefix + "BodyRenderer")
      .AddComponent<MeshRenderer>(LowerBodyMesh(style), Vec3{1, 1, 1},
                                  std::vector<Material>{{"Paint", paint}, {"PaintTop", paint}});
  // Cabin and Glass draw the same mesh. It is built around its own centre, so both children are
  // moved there, and the cabin's 0.96 then shrinks it evenly to lie just inside the glass; at full
  // size the two surfaces would coincide.
  const auto greenhouse = GreenhouseMesh(style);
  const Vec3 centre = GreenhouseCentre(s);
  engine::SceneObject& interior = body.AddChild(prefix + "Cabin");
  interior.GetTransform().SetLocalPosition(centre);
  interior.AddComponent<MeshRenderer>(greenhouse, Vec3{0.96f},
                                      std::vector<Material>{{"Interior", kInterior}});
  engine::SceneObject& glass = body.AddChild(prefix + "Glass");
  glass.GetTransform().SetLocalPosition(centre);
  glass.AddComponent<MeshRenderer>(greenhouse, Vec3{1}, std::vector<Material>{{"Glass", kGlass}});
  if (neon) {
    engine::SceneObject& glow = body.AddChild(prefix + "Neon");
    glow.GetTransform().SetLocalPosition({0, s.sill, 0});
    glow.AddComponent<engine::Projector>(engine::Vec2{s.width + 0.4f, s.length + 0.4f},
                                         Material{"Neon", kNeon});
  }
  const float roofHalf = BodyHalfWidth(s) * 0.92f * s.roofWidth;
  // The panel's underside rests at roofHeight: its centre is 0.015 higher and it is 0.03 thick.
  // Roof rails start 0.025 up and so sink slightly into it.
  AddBox(body, prefix + "Roof", {0, s.roofHeight + 0.015f, (s.roofBack + s.roofFront) / 2},
         {roofHalf * 2 * 0.98f, 0.03f, (s.roofFront - s.roofBack) * 0.98f}, {"Roof", kTrim});
  AddEnds(body, s, prefix);
  AddStyleParts(body, s, prefix);
}

void AddWheels(engine::SceneObject& wheels, BodyStyle style, int rims, const std::string& prefix) {
  const BodyShape& s = ShapeOf(style);
  // Puts the tyre's outer face 0.01 beyond the body's side. For the Saloon x is 0.89 - 0.115 +
  // 0.01 = 0.785, and the face is at 0.90, flush with the arch.
  const float x = BodyHalfWidth(s) - s.tyreWidth / 2 + 0.01f, diameter = 2 * s.wheelRadius;
  const struct {
    const char* name;
    Vec3 position;
  } places[] = {{"WheelFL", {-x, s.wheelRadius, s.frontAxle}},
                {"WheelFR", {x, s.wheelRadius, s.frontAxle}},
                {"WheelRL", {-x, s.wheelRadius, s.rearAxle}},
                {"WheelRR", {x, s.wheelRadius, s.rearAxle}}};
  for (const auto& place : places) {
    engine::SceneObject& wheel = wheels.AddChild(prefix + place.name);
    // With a prefix the wheel's name goes into its parts' names too, so that the four tyres
    // differ; without one they are all plain "Tyre", told apart by their parent.
    const std::string part = prefix.empty() ? "" : prefix + place.name;
    wheel.GetTransform().SetLocalPosition(place.position);
    wheel.AddChild(part + "Tyre")
        .AddComponent<MeshRenderer>(MeshShape::Wheel, Vec3{s.tyreWidth, diameter, diameter},
                                    Material{"Tyre", kTyre});
    // Rim throws for an index of kRimCount or more, so `rims` must not exceed it; 0 leaves a wheel
    // of tyre and hub.
    for (int rim = 0; rim < rims; ++rim) {
      const RimModel& model = Rim(rim);
      engine::SceneObject& rimPart = wheel.AddChild(part + "Rim" + std::to_string(rim));
      // The rim is 0.02 wider than the tyre, so its faces show 0.01 outside the tyre on both
      // sides.
      rimPart.AddComponent<MeshRenderer>(
          model.mesh, Vec3{s.tyreWidth + 0.02f, diameter * 0.74f, diameter * 0.74f},
          model.materials);
      rimPart.SetActive(rim == 0);
    }
    engine::SceneObject& hub = wheel.AddChild(part + "Hub");
    hub.AddComponent<MeshRenderer>(MeshShape::Cylinder, Vec3{s.tyreWidth - 0.04f, 0.10f, 0.10f},
                                   Material{"Hub", kTrim});
  }
}

void AddShell(engine::SceneObject& object, BodyStyle style, float scale, Vec3 offset) {
  const BodyShape& s = ShapeOf(style);
  // The shell's underside clears the ground, so the car stands on its wheels.
  const float bottom = std::max(s.sill, 0.15f);
  // Scale applies to the size and to the centre's height, but not to `offset`, which is already in
  // the object's units. The SportsCar's sill of 0.13 is raised to 0.15, so its box runs from 0.15
  // to 0.80, centred at 0.475.
  object.AddComponent<engine::BoxCollider>(Vec3{s.width, s.waist - bottom, s.length} * scale,
                                           offset + Vec3{0, (s.waist + bottom) / 2, 0} * scale);
  // Covers whichever of base and roof reaches further; in all six rows that is the base. The
  // Saloon's box runs from -1.30 to 1.00, upright up to the roof, so it also fills the space over
  // the sloping windows.
  const float back = std::min(s.baseBack, s.roofBack), front = std::max(s.baseFront, s.roofFront);
  object.AddComponent<engine::BoxCollider>(
      Vec3{2 * BodyHalfWidth(s) * 0.92f, s.roofHeight - s.waist, front - back} * scale,
      offset + GreenhouseCentre(s) * scale);
}

}  // namespace content
