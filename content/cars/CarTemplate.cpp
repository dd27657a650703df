#include "content/cars/CarTemplate.h"

#include <string>
#include <vector>

#include "content/cars/BodyMeshes.h"
#include "content/cars/RimMeshes.h"
#include "engine/graphics/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Projector.h"
#include "engine/graphics/ShadowCaster.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/EngineSound.h"
#include "kits/vehicle/GuideLines.h"
#include "kits/vehicle/UpgradeLoader.h"
#include "src/menu/tuning/CarLoad.h"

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
constexpr float kWheelRadius = 0.34f;
// The cabin's top, as shares of its base: narrower, and set back from the windscreen.
constexpr float kRoofWidth = 0.8f, kRoofBack = -0.38f, kRoofFront = 0.18f;

engine::SceneObject& AddPart(engine::SceneObject& parent, const std::string& name, Vec3 position,
                             MeshShape shape, Vec3 size, Material material) {
  engine::SceneObject& part = parent.AddChild(name);
  part.GetTransform().SetLocalPosition(position);
  part.AddComponent<MeshRenderer>(shape, size, std::move(material));
  return part;
}

void BuildWheel(engine::SceneObject& wheels, const std::string& name, Vec3 position) {
  engine::SceneObject& wheel = wheels.AddChild(name);
  wheel.GetTransform().SetLocalPosition(position);
  const float diameter = 2 * kWheelRadius;
  AddPart(wheel, "Tyre", {0, 0, 0}, MeshShape::Wheel, {0.26f, diameter, diameter}, {"Tyre", kTyre});
  for (int rim = 0; rim < kRimCount; ++rim) {
    const RimModel& model = Rim(rim);
    engine::SceneObject& part = wheel.AddChild("Rim" + std::to_string(rim));
    part.AddComponent<MeshRenderer>(model.mesh, Vec3{0.28f, diameter * 0.74f, diameter * 0.74f},
                                    model.materials);
    part.SetActive(rim == 0);
  }
  AddPart(wheel, "Hub", {0, 0, 0}, MeshShape::Cylinder, {0.22f, 0.10f, 0.10f}, {"Hub", kTrim});
}

// Level 0 is the template's own number, so the garage's stats and an unupgraded car
// agree; every level adds the same share of it.
std::vector<float> LevelTable(float base, float stepShare) {
  std::vector<float> table;
  for (int level = 0; level < 10; ++level) table.push_back(base * (1 + stepShare * level));
  return table;
}

}  // namespace

void BuildCar(engine::SceneObject& root, const CarSpec& spec, int index) {
  root.SetTag("Player");
  auto& controller = root.AddComponent<vehicle::CarController>();
  controller.topSpeed = spec.topSpeed;
  controller.enginePower = spec.enginePower;
  controller.brakePower = spec.brakePower;
  controller.wheelRadius = kWheelRadius;
  root.AddComponent<engine::Rigidbody>().mass = spec.mass;
  // The shell clears the ground so the car stands on its wheels; it reaches the roof.
  const float shellBottom = kWheelRadius * 0.6f, shellTop = kWheelRadius + spec.height + 0.45f;
  root.AddComponent<engine::BoxCollider>(Vec3{spec.width, shellTop - shellBottom, spec.length},
                                         Vec3{0, (shellTop + shellBottom) / 2, 0});
  root.AddComponent<engine::AudioSource>().clip = {"EngineLoop", 2.0f};
  // A dark oval a little wider and longer than the car, on the ground under its wheels.
  root.AddComponent<engine::ShadowCaster>().belowWheels = kWheelRadius;
  root.AddComponent<vehicle::EngineSound>();
  auto& upgrades = root.AddComponent<vehicle::UpgradeLoader>();
  upgrades.enginePowerLevels = LevelTable(spec.enginePower, 0.08f);
  upgrades.topSpeedLevels = LevelTable(spec.topSpeed, 0.03f);
  upgrades.brakePowerLevels = LevelTable(spec.brakePower, 0.06f);
  root.AddComponent<CarLoad>(index);

  engine::SceneObject& body = root.AddChild("Body");
  body.GetTransform().SetLocalPosition({0, kWheelRadius + spec.height / 2, 0});
  // Both body materials are paint: the appearance colours every one of them.
  body.AddChild("BodyRenderer")
      .AddComponent<MeshRenderer>(
          LowerBodyMesh(spec.bootTop, spec.bonnetTop), Vec3{spec.width, spec.height, spec.length},
          std::vector<Material>{{"Paint", spec.paint}, {"PaintTop", spec.paint}});
  const Vec3 cabin{spec.width * 0.86f, 0.45f, spec.length * 0.48f};
  const Vec3 cabinAt{0, spec.height / 2 + cabin.y / 2, -0.1f};
  const auto greenhouse = GreenhouseMesh(kRoofWidth, kRoofBack, kRoofFront);
  engine::SceneObject& interior = body.AddChild("Cabin");
  interior.GetTransform().SetLocalPosition(cabinAt);
  interior.AddComponent<MeshRenderer>(greenhouse, cabin * 0.96f,
                                      std::vector<Material>{{"Interior", kInterior}});
  engine::SceneObject& glass = body.AddChild("Glass");
  glass.GetTransform().SetLocalPosition(cabinAt);
  glass.AddComponent<MeshRenderer>(greenhouse, cabin, std::vector<Material>{{"Glass", kGlass}});
  engine::SceneObject& neon = body.AddChild("Neon");
  neon.GetTransform().SetLocalPosition({0, -spec.height / 2, 0});
  neon.AddComponent<engine::Projector>(engine::Vec2{spec.width + 0.4f, spec.length + 0.4f},
                                       Material{"Neon", kNeon});
  const float roofZ = cabinAt.z + cabin.z * (kRoofBack + kRoofFront) / 2;
  AddPart(body, "Roof", {0, spec.height / 2 + cabin.y + 0.02f, roofZ}, MeshShape::Box,
          {cabin.x * kRoofWidth, 0.04f, cabin.z * (kRoofFront - kRoofBack)}, {"Roof", kTrim});
  // Lamps sit just proud of the nose and the tail, just under the ends' top edges (the
  // body mesh's nose and tail heights), so the car's two ends read apart.
  const Vec3 lamp{spec.width * 0.22f, spec.height * 0.18f, 0.04f};
  const float lampX = spec.width * 0.32f, lampZ = spec.length / 2;
  const float headY = (spec.bonnetTop - 0.49f) * spec.height;
  const float tailY = (spec.bootTop - 0.42f) * spec.height;
  for (const float side : {-1.0f, 1.0f}) {
    const std::string name = side < 0 ? "Left" : "Right";
    AddPart(body, "Headlight" + name, {side * lampX, headY, lampZ}, MeshShape::Box, lamp,
            {"Headlight", kHeadlight});
    AddPart(body, "Taillight" + name, {side * lampX, tailY, -lampZ}, MeshShape::Box, lamp,
            {"Taillight", kTaillight});
  }

  engine::SceneObject& wheels = root.AddChild("Wheels");
  const float x = spec.width / 2 - 0.05f, z = spec.length / 2 - 0.7f;
  BuildWheel(wheels, "WheelFL", {-x, kWheelRadius, z});
  BuildWheel(wheels, "WheelFR", {x, kWheelRadius, z});
  BuildWheel(wheels, "WheelRL", {-x, kWheelRadius, -z});
  BuildWheel(wheels, "WheelRR", {x, kWheelRadius, -z});

  root.AddChild("GuideLines").AddComponent<vehicle::GuideLines>();
}

}  // namespace content
