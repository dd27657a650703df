// The physics of one frame (two fixed steps of 1/120 s) of the busiest career level: the
// city scene opened on each level in turn, the one with the most active colliders kept,
// and the player's car driven in a slow circle through it, against the 16.7 ms a frame
// has at 60 frames a second. The free-drive city is timed the same way beside it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/GameSession.h"
#include "app/TempFolder.h"
#include "bench/support/RatioTable.h"
#include "engine/Engine.h"
#include "engine/FrameSystems.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/physics/Collider.h"
#include "kits/vehicle/PlayerCar.h"

namespace {

constexpr double kFrameBudget = 1.0 / 60.0;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevels = 20;

// The city in this mode ("Levels" or "City", free drive) on the level of this zero-based
// index, past its opening.
engine::Scene& OpenCity(const char* mode, int index) {
  engine::Engine::Reset();
  engine::Input::SetScreenSize({1280, 720});
  engine::Preferences::SetText("CurrentScene", mode);
  engine::Preferences::SetInt("LevelID", index);
  engine::SceneManager::LoadNow("City");
  for (int i = 0; i < 30; ++i) engine::Engine::Step(kFrame);
  return *engine::SceneManager::Active();
}

int ActiveColliders(const engine::Scene& scene) {
  int count = 0;
  for (const engine::Collider* collider : scene.FindComponents<engine::Collider>())
    count += collider->IsActiveAndEnabled() ? 1 : 0;
  return count;
}

struct Busiest {
  int index = 0;
  int colliders = 0;
};

Busiest& BusiestLevel() {
  static Busiest busiest;
  return busiest;
}

// Times the physics of frames with the car driving in a slow circle.
void TimeDriving(benchmark::State& state, engine::Scene& scene) {
  vehicle::CarController* car = vehicle::FindPlayerCar(scene);
  if (!car) {
    state.SkipWithError("the city scene spawned no car");
    return;
  }
  car->scriptedInput = vehicle::DriveInput{0.3f, 0.6f, 0, false};
  for (int i = 0; i < 60; ++i) engine::Engine::Step(kFrame);  // under way
  for (auto _ : state) {
    car->OnFrame();  // its wheels' controls for this frame, well under a microsecond
    engine::StepPhysics(scene, kFrame);
  }
  state.counters["colliders"] = ActiveColliders(scene);
  engine::Engine::Reset();
}

void BM_PhysicsFrameOfTheBusiestLevel(benchmark::State& state) {
  app::TempFolder folder("physics-bench");
  app::GameSession session(folder.Path() / "prefs.db", {});
  Busiest& busiest = BusiestLevel();
  if (busiest.colliders == 0)
    for (int index = 0; index < kLevels; ++index)
      if (const int count = ActiveColliders(OpenCity("Levels", index)); count > busiest.colliders)
        busiest = {index, count};
  TimeDriving(state, OpenCity("Levels", busiest.index));
}
BENCHMARK(BM_PhysicsFrameOfTheBusiestLevel)->Unit(benchmark::kMicrosecond);

void BM_PhysicsFrameOfFreeDrive(benchmark::State& state) {
  app::TempFolder folder("physics-bench");
  app::GameSession session(folder.Path() / "prefs.db", {});
  TimeDriving(state, OpenCity("City", 0));
}
BENCHMARK(BM_PhysicsFrameOfFreeDrive)->Unit(benchmark::kMicrosecond);

std::string Share(double seconds) {
  char share[48];
  std::snprintf(share, sizeof share, "16.7 ms frame: %.2f%%", 100 * seconds / kFrameBudget);
  return share;
}

std::vector<bench::Row> Table(const bench::Results& r) {
  const double level = r.Seconds("BM_PhysicsFrameOfTheBusiestLevel");
  const double freeDrive = r.Seconds("BM_PhysicsFrameOfFreeDrive");
  const std::string which = "level " + std::to_string(BusiestLevel().index + 1) + ", " +
                            std::to_string(BusiestLevel().colliders) + " colliders";
  const std::string freeColliders =
      std::to_string(static_cast<int>(r.Counter("BM_PhysicsFrameOfFreeDrive", "colliders")));
  return {
      {"Physics of a frame (2 steps), busiest level (" + which + ")", bench::Time(level),
       Share(level), "at most 10%", level <= 0.1 * kFrameBudget},
      {"Physics of a frame (2 steps), free drive (" + freeColliders + " colliders)",
       bench::Time(freeDrive), Share(freeDrive), "at most 10%", freeDrive <= 0.1 * kFrameBudget}};
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
