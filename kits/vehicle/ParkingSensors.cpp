#include "kits/vehicle/ParkingSensors.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/DrivingDirection.h"
#include "kits/vehicle/PlayerCar.h"

namespace vehicle {
namespace {

// The swept slab: this thin, from just above the ground to the shell's top, so a kerb
// counts but the ground does not.
constexpr float kSlabHalfDepth = 0.01f;
constexpr float kSlabBottom = 0.08f;  // metres above the car's origin (its wheels' contact)

}  // namespace

std::optional<float> ParkingSensors::GapFrom(const CarController& car, bool front, float range) {
  const auto* shell = car.GetComponent<engine::BoxCollider>();
  if (!shell) return std::nullopt;
  const float top = shell->center.y + shell->size.y / 2;
  const float end = shell->center.z + (front ? 1 : -1) * (shell->size.z / 2 + kSlabHalfDepth);
  const engine::Transform& frame = car.GetTransform();
  engine::BoxSweep sweep;
  sweep.center = frame.TransformPoint({shell->center.x, (top + kSlabBottom) / 2, end});
  sweep.halfSize = {shell->size.x / 2, (top - kSlabBottom) / 2, kSlabHalfDepth};
  sweep.rotation = frame.Rotation();
  sweep.direction = frame.Forward() * (front ? 1.0f : -1.0f);
  sweep.maxDistance = range;
  sweep.ignore = car.GetComponent<engine::Rigidbody>();
  const auto hit = engine::Physics::BoxCast(sweep);
  if (!hit) return std::nullopt;
  return hit->distance;
}

void ParkingSensors::OnFrame() {
  frontGap_ = rearGap_ = soundingGap_ = std::nullopt;
  const CarController* car = FindPlayerCar(*Object().GetScene());
  if (car) {
    frontGap_ = GapFrom(*car, true, range);
    rearGap_ = GapFrom(*car, false, range);
    if (Reversing(*car))
      soundingGap_ = rearGap_;
    else if (DrivingForward(*car))
      soundingGap_ = frontGap_;
  }
  Show(front, frontGap_);
  Show(rear, rearGap_);
}

void ParkingSensors::Show(const SensorDisplay& display, std::optional<float> gap) const {
  if (display.label) {
    display.label->Object().SetActive(gap.has_value());
    if (gap) {
      char text[16];
      std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(*gap));
      display.label->text = text;
    }
  }
  // One arc in the green, two in the yellow, all three in the red.
  const std::size_t lit = !gap ? 0 : *gap < closeGap ? 3 : *gap < nearGap ? 2 : 1;
  const engine::Color& color = !gap ? far : *gap < closeGap ? close : *gap < nearGap ? near : far;
  for (std::size_t arc = 0; arc < display.arcs.size(); ++arc) {
    if (!display.arcs[arc]) continue;
    display.arcs[arc]->Object().SetActive(arc < lit);
    display.arcs[arc]->color = color;
  }
}

void ParkingSensors::Describe(nlohmann::json& out) const {
  const auto write = [&out](const char* key, std::optional<float> gap) {
    out[key] = gap ? nlohmann::json(*gap) : nlohmann::json(nullptr);
  };
  write("frontGap", frontGap_);
  write("rearGap", rearGap_);
  write("soundingGap", soundingGap_);
}

}  // namespace vehicle
