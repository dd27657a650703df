#include "content/cars/CarTemplate.h"

#include <vector>

#include "content/cars/CarModel.h"
#include "engine/graphics/AudioSource.h"
#include "engine/graphics/ShadowCaster.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/EngineSound.h"
#include "kits/vehicle/GuideLines.h"
#include "kits/vehicle/UpgradeLoader.h"
#include "src/menu/tuning/CarLoad.h"

namespace content {
namespace {

// What slows a car with the throttle released, as shares of its weight: every car then
// coasts the same, light or heavy.
constexpr float kRollingShare = 0.015f, kEngineBrakingShare = 0.19f;

// Level 0 is the template's own number, so the garage's stats and an unupgraded car
// agree; every level adds the same share of it.
std::vector<float> LevelTable(float base, float stepShare) {
  std::vector<float> table;
  for (int level = 0; level < 10; ++level) table.push_back(base * (1 + stepShare * level));
  return table;
}

}  // namespace

void BuildCar(engine::SceneObject& root, const CarSpec& spec, int index) {
  const BodyShape& shape = ShapeOf(spec.body);
  root.SetTag("Player");
  auto& controller = root.AddComponent<vehicle::CarController>();
  controller.topSpeed = spec.topSpeed;
  controller.enginePower = spec.enginePower;
  controller.brakePower = spec.brakePower;
  const float weight = spec.mass * engine::Physics::kGravity;
  controller.rollingResistance = weight * kRollingShare / 4;
  controller.engineBraking = weight * kEngineBrakingShare;
  controller.wheelRadius = shape.wheelRadius;
  root.AddComponent<engine::Rigidbody>().mass = spec.mass;
  AddShell(root, spec.body);
  root.AddComponent<engine::AudioSource>().clip = {"EngineLoop", 2.0f};
  // A dark oval a little wider and longer than the car, on the ground under its wheels.
  auto& shadow = root.AddComponent<engine::ShadowCaster>();
  shadow.size = {shape.width + 0.4f, shape.length + 0.4f};
  shadow.belowWheels = shape.wheelRadius;
  root.AddComponent<vehicle::EngineSound>();
  auto& upgrades = root.AddComponent<vehicle::UpgradeLoader>();
  upgrades.enginePowerLevels = LevelTable(spec.enginePower, 0.08f);
  upgrades.topSpeedLevels = LevelTable(spec.topSpeed, 0.03f);
  upgrades.brakePowerLevels = LevelTable(spec.brakePower, 0.06f);
  root.AddComponent<CarLoad>(index);

  AddBodyParts(root.AddChild("Body"), spec.body, spec.paint, /*neon=*/true);
  AddWheels(root.AddChild("Wheels"), spec.body, kRimCount);

  root.AddChild("GuideLines").AddComponent<vehicle::GuideLines>();
}

}  // namespace content
