#include "kits/vehicle/ParkingSensors.h"

#include <cmath>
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

std::optional<float> ParkingSensors::GapFrom(const CarController& car,
                                             const engine::BoxCollider& shell,
                                             const engine::Rigidbody* body, bool front,
                                             float range) {
  const float top = shell.center.y + shell.size.y / 2;
  const float end = shell.center.z + (front ? 1 : -1) * (shell.size.z / 2 + kSlabHalfDepth);
  const engine::Transform& frame = car.GetTransform();
  engine::BoxSweep sweep;
  sweep.center = frame.TransformPoint({shell.center.x, (top + kSlabBottom) / 2, end});
  sweep.halfSize = {shell.size.x / 2, (top - kSlabBottom) / 2, kSlabHalfDepth};
  sweep.rotation = frame.Rotation();
  sweep.direction = frame.Forward() * (front ? 1.0f : -1.0f);
  sweep.maxDistance = range;
  sweep.ignore = body;
  const auto hit = engine::Physics::BoxCast(sweep);
  if (!hit) return std::nullopt;
  return hit->distance;
}

void ParkingSensors::OnFrame() {
  frontGap_ = rearGap_ = soundingGap_ = std::nullopt;
  const CarController* car = FindPlayerCar(*Object().GetScene());
  if (car) {
    // Both ends sweep the same shell, so its parts are looked up once.
    if (const auto* shell = car->GetComponent<engine::BoxCollider>()) {
      const auto* body = car->GetComponent<engine::Rigidbody>();
      frontGap_ = GapFrom(*car, *shell, body, true, range);
      rearGap_ = GapFrom(*car, *shell, body, false, range);
    }
    if (Reversing(*car))
      soundingGap_ = rearGap_;
    else if (DrivingForward(*car))
      soundingGap_ = frontGap_;
  }
  Show(front, frontGap_);
  Show(rear, rearGap_);
}

void ParkingSensors::Show(SensorDisplay& display, std::optional<float> gap) {
  if (display.label) {
    display.label->Object().SetActive(gap.has_value());
    if (gap) {
      // Ten times a float is exact in a double, and its nearest whole number (rounded as
      // the text is) is the reading in tenths: formatted again only when it changes or
      // something else wrote the label. A negative gap ("-0.0") is never kept.
      const long tenths = std::lrint(10.0 * static_cast<double>(*gap));
      if (std::signbit(*gap) || display.shownTenths != tenths ||
          display.label->text != display.shownText) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(*gap));
        display.shownTenths = std::signbit(*gap) ? std::nullopt : std::optional<long>(tenths);
        display.shownText = text;
        display.label->text = display.shownText;
      }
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
