// The physics of one frame (two fixed steps of 1/120 s) in a scene as busy as a parking
// level: 60 static boxes (walls, kerbs, parked cars, some turned and pitched), 20 trigger
// volumes (props' spheres and bays) and the player's car driving a circle through them,
// against the 16.7 ms a frame has at 60 frames a second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/support/RatioTable.h"
#include "content/cars/CarTemplate.h"
#include "engine/Engine.h"
#include "engine/FrameSystems.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "kits/vehicle/CarController.h"

namespace {

using engine::Vec3;

constexpr double kFrameBudget = 1.0 / 60.0;
constexpr float kFrame = 1.0f / 60.0f;

void BuildLot(engine::Scene& scene) {
  for (int i = 0; i < 60; ++i) {
    auto& box = scene.CreateRoot("Box" + std::to_string(i));
    const float angle = static_cast<float>(i) * 6.0f;
    const float radius = 9.0f + static_cast<float>(i % 5) * 3.5f;
    box.GetTransform().SetPosition(
        {radius * std::sin(glm::radians(angle)), 0.5f, radius * std::cos(glm::radians(angle))});
    box.GetTransform().SetEulerAngles({i % 7 == 0 ? 8.0f : 0.0f, angle, 0});
    box.AddComponent<engine::BoxCollider>(Vec3(1.8f, 1.0f, i % 3 == 0 ? 4.2f : 0.6f));
  }
  for (int i = 0; i < 20; ++i) {
    auto& volume = scene.CreateRoot("Trigger" + std::to_string(i));
    const float angle = static_cast<float>(i) * 18.0f;
    volume.GetTransform().SetPosition(
        {5.5f * std::sin(glm::radians(angle)), 0.5f, 5.5f * std::cos(glm::radians(angle))});
    if (i % 2 == 0) {
      volume.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});  // a prop's radius 100
      volume.AddComponent<engine::SphereCollider>(100.0f).isTrigger = true;
    } else {
      volume.AddComponent<engine::BoxCollider>(Vec3(2.5f, 1.0f, 5.0f)).isTrigger = true;
    }
  }
  auto& car = scene.CreateRoot("PlayerCar");
  content::BuildCar(car, content::kCarSpecs[0], 0);
}

void BM_PhysicsFrameOfABusyLot(benchmark::State& state) {
  engine::Engine::Reset();
  engine::SceneManager::Register("BenchLot", BuildLot);
  engine::SceneManager::LoadNow("BenchLot");
  engine::Scene& scene = *engine::SceneManager::Active();
  auto* car = scene.FindComponent<vehicle::CarController>();
  car->scriptedInput = vehicle::DriveInput{0.5f, 0.6f, 0, false};
  // Under way, in and out of the triggers, before the clock starts.
  for (int i = 0; i < 240; ++i) engine::Engine::Step(kFrame);
  for (auto _ : state) {
    car->OnFrame();  // its wheels' controls for this frame, a few hundred nanoseconds
    engine::StepPhysics(scene, kFrame);
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_PhysicsFrameOfABusyLot)->Unit(benchmark::kMicrosecond);

std::vector<bench::Row> Table(const bench::Results& r) {
  const double frame = r.Seconds("BM_PhysicsFrameOfABusyLot");
  char share[32];
  std::snprintf(share, sizeof share, "%.2f%%", 100 * frame / kFrameBudget);
  return {{"Physics of a frame (2 steps), 60 boxes, 20 triggers, a car", bench::Time(frame),
           std::string("16.7 ms frame: ") + share, "at most 10%", frame <= 0.1 * kFrameBudget}};
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
