#pragma once
// The six body styles of the cars, one per catalogue car and shared by the parked cars
// of the levels: each its own size, wheels, side line and greenhouse, in metres, on the
// car's own axes (the ground at y = 0, the middle of its length at z = 0, +z ahead).
#include <array>

namespace content {

enum class BodyStyle { Hatchback, Saloon, Coupe, Estate, Suv, SportsCar };

struct BodyShape {
  const char* name;     // names the meshes: "HatchbackBody", "HatchbackGreenhouse"
  float length, width;  // bumper to bumper; across the widest point, the arches
  float wheelRadius, tyreWidth;
  // z of the axles, either side of the shell's centre of mass, so that the car, whose
  // springs each carry a quarter of its weight, stands level.
  float frontAxle, rearAxle;
  // The lower body's side line, heights above the ground: the underside between the
  // wheels, the top of the rear end, the boot lid, the waist the greenhouse stands on,
  // the bonnet's front edge and the top of the nose.
  float sill, tail, deck, waist, bonnet, nose;
  float archFlare;  // metres the body's sides stand out over the wheels
  // The greenhouse: its base on the waist from baseBack to baseFront (z), its roof at
  // roofHeight from roofBack to roofFront, roofWidth of the base's width.
  float baseBack, baseFront, roofBack, roofFront, roofHeight, roofWidth;
  bool roofRails;
  bool rearWing;
};

// clang-format off
inline constexpr std::array<BodyShape, 6> kBodyShapes{{
    // name        length width  radius tyre  front  rear   sill  tail  deck  waist bonnet nose  flare back   front roofB  roofF roofH roofW rails  wing
    {"Hatchback", 3.80f, 1.70f, 0.31f, 0.22f, 1.11f, -1.39f, 0.20f, 0.84f, 0.88f, 0.90f, 0.80f, 0.64f, 0.01f, -1.75f, 0.95f, -1.60f, 0.20f, 1.48f, 0.82f, false, false},
    {"Saloon",    4.60f, 1.80f, 0.33f, 0.23f, 1.31f, -1.39f, 0.18f, 0.84f, 0.92f, 0.94f, 0.80f, 0.64f, 0.01f, -1.30f, 1.00f, -0.75f, 0.20f, 1.45f, 0.80f, false, false},
    {"Coupe",     4.40f, 1.84f, 0.33f, 0.24f, 1.21f, -1.39f, 0.16f, 0.80f, 0.84f, 0.86f, 0.72f, 0.56f, 0.02f, -1.55f, 0.85f, -0.55f, 0.05f, 1.32f, 0.74f, false, false},
    {"Estate",    4.80f, 1.82f, 0.33f, 0.23f, 1.24f, -1.61f, 0.18f, 0.86f, 0.90f, 0.94f, 0.80f, 0.64f, 0.01f, -2.25f, 1.05f, -2.15f, 0.25f, 1.50f, 0.84f, false, false},
    {"Suv",       4.70f, 1.95f, 0.38f, 0.27f, 1.24f, -1.61f, 0.38f, 1.02f, 1.08f, 1.12f, 1.02f, 0.90f, 0.04f, -2.15f, 1.10f, -2.05f, 0.30f, 1.80f, 0.86f, true,  false},
    {"SportsCar", 4.50f, 1.95f, 0.32f, 0.27f, 1.26f, -1.34f, 0.13f, 0.76f, 0.78f, 0.80f, 0.70f, 0.48f, 0.05f, -1.05f, 0.55f, -0.55f, -0.05f, 1.18f, 0.68f, false, true},
}};
// clang-format on

constexpr const BodyShape& ShapeOf(BodyStyle style) {
  return kBodyShapes[static_cast<int>(style)];
}

}  // namespace content
