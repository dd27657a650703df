// A headless frame of each career level while the player's car drives (a wide circle at
// part throttle, through whatever stands in the way), against the 16.7 ms a frame has at
// 60 frames a second. The table names the busiest level, and the heap allocations of a
// steady level frame.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench/support/AllocationCounter.h"
#include "bench/support/GameScene.h"
#include "bench/support/RatioTable.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "kits/vehicle/CarController.h"

namespace {

constexpr double kFrameBudget = 1.0 / 60.0;
constexpr int kLevels = 20;

void BM_LevelFrame(benchmark::State& state) {
  const auto level = static_cast<int>(state.range(0));
  const bench::GameScene city("City", 2, 1280, 720,
                              [level] { engine::Preferences::SetInt("LevelID", level); });
  engine::SceneObject* car = engine::SceneManager::Active()->Find("PlayerCar");
  auto* controller = car ? car->GetComponent<vehicle::CarController>() : nullptr;
  if (!controller) throw std::runtime_error("no PlayerCar in the city");
  controller->scriptedInput = vehicle::DriveInput{0.6f, 0.35f, 0, false};
  for (int i = 0; i < 120; ++i) engine::Engine::Step(bench::kStep);
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) engine::Engine::Step(bench::kStep);
  state.counters["allocs"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelFrame)->DenseRange(0, kLevels - 1)->Unit(benchmark::kMicrosecond);

std::vector<bench::Row> Table(const bench::Results& r) {
  int busiest = 0;
  double slowest = 0;
  for (int level = 0; level < kLevels; ++level) {
    const double frame = r.Seconds("BM_LevelFrame/" + std::to_string(level));
    if (frame > slowest) {
      slowest = frame;
      busiest = level;
    }
  }
  const std::string name = "BM_LevelFrame/" + std::to_string(busiest);
  const double allocs = r.Counter(name, "allocs");
  char share[32];
  std::snprintf(share, sizeof share, "%.3f%%", 100 * slowest / kFrameBudget);
  return {
      {"Frame of the busiest level while driving (level " + std::to_string(busiest + 1) + ")",
       bench::Time(slowest), std::string("16.7 ms frame: ") + share, "at most 1%",
       slowest <= 0.01 * kFrameBudget},
      {"Heap allocations per frame of that level", std::to_string(allocs), "—", "0", allocs == 0},
  };
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
