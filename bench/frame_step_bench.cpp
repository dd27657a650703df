// How long one frame of the engine takes for scenes of growing size: every object has a
// component with a frame hook and a routine waiting on a frame. Beside them, scenes of
// objects that should cost nothing per frame (inactive ones, and components without a
// frame hook), measured against a scene with no objects at all.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/RatioTable.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace {

class Spinner : public engine::Component {
 public:
  void BeforeFirstFrame() override { StartRoutine(Tick()); }
  void OnFrame() override { GetTransform().Rotate({0, 1, 0}, 1.0f); }

 private:
  engine::Routine Tick() {
    for (;;) co_await engine::WaitFrame{};
  }
};

// A component as most are: hooks for its life, none for the frame.
class Inert : public engine::Component {
 public:
  void OnEnabled() override { ++enabled; }
  int enabled = 0;
};

enum class Kind { Spinning, Inactive, Inert };

void Frames(benchmark::State& state, Kind kind) {
  const int objects = static_cast<int>(state.range(0));
  engine::Engine::Reset();
  engine::SceneManager::Register("Bench", [objects, kind](engine::Scene& scene) {
    auto& root = scene.CreateRoot("Root");
    for (int i = 0; i < objects; ++i) {
      auto& object = root.AddChild("Object" + std::to_string(i));
      if (kind == Kind::Inert)
        object.AddComponent<Inert>();
      else
        object.AddComponent<Spinner>();
      if (kind == Kind::Inactive) object.SetActive(false);
    }
  });
  engine::SceneManager::LoadNow("Bench");
  engine::Engine::Step(1.0f / 60.0f);
  engine::Engine::Step(1.0f / 60.0f);
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) engine::Engine::Step(1.0f / 60.0f);
  state.counters["allocs"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  state.counters["items"] = objects;
  engine::Engine::Reset();
}

void BM_FrameStep(benchmark::State& state) {
  Frames(state, Kind::Spinning);
}
void BM_FrameStepInactive(benchmark::State& state) {
  Frames(state, Kind::Inactive);
}
void BM_FrameStepInert(benchmark::State& state) {
  Frames(state, Kind::Inert);
}

constexpr int kSizes[] = {100, 1000, 5000};
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(BM_FrameStepInactive)->Arg(0)->Arg(5000);
BENCHMARK(BM_FrameStepInert)->Arg(5000);

std::vector<bench::Row> Table(const bench::Results& r) {
  std::vector<bench::Row> rows;
  for (const int objects : kSizes) {
    const std::string name = "BM_FrameStep/" + std::to_string(objects);
    const double perObject = r.SecondsPerItem(name);
    const double allocs = r.Counter(name, "allocs");
    rows.push_back({"Frame per object, " + std::to_string(objects) + " objects",
                    bench::Time(perObject) + ", " + std::to_string(allocs) + " allocations", "—",
                    "at most 20 ns", perObject <= 20e-9});
  }
  // "Nothing" allows what a busy machine adds to a frame of a few hundred nanoseconds.
  const double empty = r.Seconds("BM_FrameStepInactive/0");
  for (const char* name : {"BM_FrameStepInactive/5000", "BM_FrameStepInert/5000"}) {
    const double extra = (r.Seconds(name) - empty) / 5000;
    rows.push_back({std::string(name) + ": cost per object beyond an empty scene",
                    bench::Time(std::max(extra, 0.0)), "empty scene " + bench::Time(empty),
                    "nothing (under 0.1 ns)", extra < 0.1e-9});
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
