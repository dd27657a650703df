// A headless frame of the real garage once it has settled, against the 16.7 ms a frame
// has at 60 frames a second, and the heap allocations such a frame makes.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "app/TempFolder.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/RatioTable.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"

namespace {

constexpr double kFrameBudget = 1.0 / 60.0;
constexpr float kStep = 1.0f / 60.0f;

// The garage as the game opens it, on a fresh save in a folder of its own.
class Garage {
 public:
  Garage() : folder_("garage-bench"), session_(folder_.Path() / "prefs.db", {}) {
    engine::Engine::Reset();
    engine::Input::SetScreenSize({1280, 720});
    engine::SceneManager::LoadNow("Garage");
    // Past the camera's travel, the pop-ups' openings and the first saves.
    for (int i = 0; i < 600; ++i) engine::Engine::Step(kStep);
  }
  ~Garage() { engine::Engine::Reset(); }

 private:
  app::TempFolder folder_;
  app::GameSession session_;
};

void BM_GarageFrameIdle(benchmark::State& state) {
  Garage garage;
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) engine::Engine::Step(kStep);
  state.counters["allocs"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GarageFrameIdle)->Unit(benchmark::kMicrosecond);

std::vector<bench::Row> Table(const bench::Results& r) {
  const double idle = r.Seconds("BM_GarageFrameIdle");
  const double allocs = r.Counter("BM_GarageFrameIdle", "allocs");
  char share[32];
  std::snprintf(share, sizeof share, "%.3f%%", 100 * idle / kFrameBudget);
  return {
      {"Garage frame, headless, idle", bench::Time(idle), std::string("16.7 ms frame: ") + share,
       "at most 0.05%", idle <= 0.0005 * kFrameBudget},
      {"Heap allocations per idle garage frame", std::to_string(allocs), "—", "0", allocs == 0},
  };
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
