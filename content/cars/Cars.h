#pragma once
// The car catalogue: one drivable template per car in "Prefabs/Cars" and its data asset
// (template and price) in "Data/Shop/Cars", named "Car0", "Car1", ... so that both
// folders yield the cars in catalogue order.
#include <array>
#include <cstdint>

#include "engine/Color.h"

namespace content {

inline constexpr const char* kCarsDataFolder = "Data/Shop/Cars";
inline constexpr const char* kCarsPrefabFolder = "Prefabs/Cars";

struct CarSpec {
  std::int32_t price;
  float topSpeed;
  float enginePower;
  float brakePower;
  float mass;
  engine::Color paint;
  // Body length, width and height; the wheels and glass follow the body.
  float length, width, height;
  // The deck's and the hood's heights in the body's unit box: each car its own outline.
  float bootTop, bonnetTop;
};

// Rising prices, car 0 free; every car faster, stronger and heavier than the one before.
inline constexpr std::array<CarSpec, 6> kCarSpecs{{
    {0, 160, 1800, 2600, 1050, {0.80f, 0.12f, 0.10f, 1}, 3.8f, 1.70f, 0.55f, 0.38f, 0.30f},
    {4000, 185, 2400, 3000, 1200, {0.10f, 0.35f, 0.85f, 1}, 4.1f, 1.75f, 0.55f, 0.46f, 0.28f},
    {10000, 210, 3100, 3400, 1350, {0.10f, 0.60f, 0.25f, 1}, 4.3f, 1.80f, 0.50f, 0.30f, 0.22f},
    {20000, 235, 3900, 3800, 1500, {0.95f, 0.75f, 0.10f, 1}, 4.5f, 1.85f, 0.48f, 0.50f, 0.40f},
    {35000, 260, 4800, 4300, 1650, {0.50f, 0.15f, 0.70f, 1}, 4.6f, 1.90f, 0.45f, 0.26f, 0.14f},
    {60000, 290, 6000, 5000, 1800, {0.92f, 0.92f, 0.95f, 1}, 4.8f, 1.95f, 0.42f, 0.34f, 0.20f},
}};

// Number of rim models on each wheel (rim indexes 0 to 14).
inline constexpr int kRimCount = 15;

// Adds every car to both asset folders; adding again replaces them.
void RegisterCars();

}  // namespace content
