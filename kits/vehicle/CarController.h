#pragma once
// The vehicle kit's controller of one drivable car: the numbers that decide how it
// drives. The garage reads top speed and engine power for its stats display.
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/Component.h"
#include "kits/vehicle/DriveInput.h"

namespace vehicle {

class CarController : public engine::Component {
 public:
  float topSpeed = 200;      // km/h
  float enginePower = 2000;  // newtons of drive force at full throttle
  float brakePower = 3000;   // newtons of brake force

  // Set every frame by the scene's input component.
  DriveInput input;
  // A scripted driver (scenarios) that, while set, wins over the input component.
  std::optional<DriveInput> scriptedInput;

  const DriveInput& EffectiveInput() const { return scriptedInput ? *scriptedInput : input; }

  void Describe(nlohmann::json& out) const override;
};

}  // namespace vehicle
