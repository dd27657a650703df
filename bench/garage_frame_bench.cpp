// A headless frame of the real garage once it has settled, against the 16.7 ms a frame
// has at 60 frames a second, and the heap allocations such a frame makes.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Garage.h"
#include "bench/support/RatioTable.h"
#include "engine/Engine.h"

namespace {

constexpr double kFrameBudget = 1.0 / 60.0;

void BM_GarageFrameIdle(benchmark::State& state) {
  const bench::Garage garage;
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) engine::Engine::Step(bench::kStep);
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
