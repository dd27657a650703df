#pragma once
// Garage camera stations; a value's number is the station's index in the camera's list.
namespace Korvane::Menu {

enum class CamerasEnum {
  Main = 0,
  Race = 1,
  Upgrade = 2,
  Customize = 3,
  Rims = 4,
  Stance = 5,
  Neon = 6,
  Paint = 7,
  Vinyls = 8,
  Glass = 9,
  BodyPaint = 10,
  RimsPaint = 11,
  RoofPaint = 12,
  HoodPaint = 13,
  WindowTint = 14,
  VinylsPlain = 15,
  VinylsColorful = 16,
  VinylsCamouflage = 17,
  Ad = 18,
};

}  // namespace Korvane::Menu
