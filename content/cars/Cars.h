#pragma once
// The car catalogue: one drivable template per car in "Prefabs/Cars" and its data asset
// (template and price) in "Data/Shop/Cars", named "Car0", "Car1", ... so that both
// folders yield the cars in catalogue order.
#include <array>
#include <cstdint>

#include "content/cars/BodyStyles.h"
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
  BodyStyle body;  // its size, wheels and outline
};

// Rising prices, car 0 free; every car faster, stronger and heavier than the one before.
inline constexpr std::array<CarSpec, 6> kCarSpecs{{
    {0, 160, 1800, 2600, 1050, {0.80f, 0.12f, 0.10f, 1}, BodyStyle::Hatchback},
    {4000, 185, 2400, 3000, 1200, {0.10f, 0.35f, 0.85f, 1}, BodyStyle::Saloon},
    {10000, 210, 3100, 3400, 1350, {0.10f, 0.60f, 0.25f, 1}, BodyStyle::Coupe},
    {20000, 235, 3900, 3800, 1500, {0.95f, 0.75f, 0.10f, 1}, BodyStyle::Estate},
    {35000, 260, 4800, 4300, 1650, {0.50f, 0.15f, 0.70f, 1}, BodyStyle::Suv},
    {60000, 290, 6000, 5000, 1800, {0.92f, 0.92f, 0.95f, 1}, BodyStyle::SportsCar},
}};

// Number of rim models on each wheel (rim indexes 0 to 14).
inline constexpr int kRimCount = 15;

// Adds every car to both asset folders; adding again replaces them.
void RegisterCars();

}  // namespace content
