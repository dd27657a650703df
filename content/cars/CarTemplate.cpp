#include "content/cars/CarTemplate.h"

#include <string>

#include "engine/graphics/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Projector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/EngineSound.h"

namespace content {
namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::MeshShape;
using engine::Vec3;

constexpr Color kTrim{0.12f, 0.12f, 0.14f, 1};
constexpr Color kTyre{0.06f, 0.06f, 0.06f, 1};
constexpr Color kGlass{0.55f, 0.70f, 0.80f, 0.45f};
constexpr Color kNeon{0.10f, 0.90f, 1.00f, 1};
constexpr float kWheelRadius = 0.34f;

engine::SceneObject& AddPart(engine::SceneObject& parent, const std::string& name, Vec3 position,
                             MeshShape shape, Vec3 size, Material material) {
  engine::SceneObject& part = parent.AddChild(name);
  part.GetTransform().SetLocalPosition(position);
  part.AddComponent<MeshRenderer>(shape, size, std::move(material));
  return part;
}

// Rims differ in size and shade so each choice is visible.
Color RimColor(int rim) {
  const float shade = 0.35f + 0.04f * static_cast<float>(rim);
  return rim % 3 == 0   ? Color{shade, shade, shade, 1}
         : rim % 3 == 1 ? Color{shade, shade * 0.8f, 0.2f, 1}
                        : Color{0.2f, shade * 0.7f, shade, 1};
}

void BuildWheel(engine::SceneObject& wheels, const std::string& name, Vec3 position) {
  engine::SceneObject& wheel = wheels.AddChild(name);
  wheel.GetTransform().SetLocalPosition(position);
  const float diameter = 2 * kWheelRadius;
  AddPart(wheel, "Tyre", {0, 0, 0}, MeshShape::Wheel, {0.26f, diameter, diameter}, {"Tyre", kTyre});
  for (int rim = 0; rim < kRimCount; ++rim) {
    const float rimSize = diameter * (0.55f + 0.015f * static_cast<float>(rim));
    AddPart(wheel, "Rim" + std::to_string(rim), {0, 0, 0}, MeshShape::Wheel,
            {0.28f, rimSize, rimSize}, {"Rim" + std::to_string(rim), RimColor(rim)})
        .SetActive(rim == 0);
  }
  AddPart(wheel, "Hub", {0, 0, 0}, MeshShape::Cylinder, {0.30f, 0.12f, 0.12f}, {"Hub", kTrim});
}

}  // namespace

void BuildCar(engine::SceneObject& root, const CarSpec& spec) {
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
  root.AddComponent<vehicle::EngineSound>();

  engine::SceneObject& body = root.AddChild("Body");
  body.GetTransform().SetLocalPosition({0, kWheelRadius + spec.height / 2, 0});
  AddPart(body, "BodyRenderer", {0, 0, 0}, MeshShape::Box, {spec.width, spec.height, spec.length},
          {"Paint", spec.paint});
  const Vec3 cabin{spec.width * 0.86f, 0.45f, spec.length * 0.48f};
  AddPart(body, "Cabin", {0, spec.height / 2 + cabin.y / 2, -0.1f}, MeshShape::Box, cabin,
          {"Trim", kTrim});
  AddPart(body, "Glass", {0, spec.height / 2 + cabin.y / 2, -0.1f}, MeshShape::Box,
          {cabin.x + 0.02f, cabin.y * 0.8f, cabin.z + 0.02f}, {"Glass", kGlass});
  engine::SceneObject& neon = body.AddChild("Neon");
  neon.GetTransform().SetLocalPosition({0, -spec.height / 2, 0});
  neon.AddComponent<engine::Projector>(engine::Vec2{spec.width + 0.4f, spec.length + 0.4f},
                                       Material{"Neon", kNeon});

  engine::SceneObject& wheels = root.AddChild("Wheels");
  const float x = spec.width / 2 - 0.05f, z = spec.length / 2 - 0.7f;
  BuildWheel(wheels, "WheelFL", {-x, kWheelRadius, z});
  BuildWheel(wheels, "WheelFR", {x, kWheelRadius, z});
  BuildWheel(wheels, "WheelRL", {-x, kWheelRadius, -z});
  BuildWheel(wheels, "WheelRR", {x, kWheelRadius, -z});
}

}  // namespace content
