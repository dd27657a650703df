// How long one frame of the engine takes for scenes of growing size: every object has a
// component with a frame hook and a routine waiting on a frame, against a plain loop that
// calls the same components' frame hook and resumes the same kind of routine by hand,
// the least any frame loop can do for them. Beside them, scenes of
// objects that should cost nothing per frame (inactive ones, and components without a
// frame hook), measured against a scene with no objects at all.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/RatioTable.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace {

class Spinner : public engine::Component {
 public:
  void OnFrame() override { GetTransform().Rotate({0, 1, 0}, 1.0f); }
};

// A spinner that also keeps a routine waiting on every frame.
class RoutineSpinner : public Spinner {
 public:
  void BeforeFirstFrame() override { StartRoutine(Tick()); }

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

enum class Kind { Spinning, WithRoutine, Inactive, Inert };

void Frames(benchmark::State& state, Kind kind) {
  const int objects = static_cast<int>(state.range(0));
  engine::Engine::Reset();
  engine::SceneManager::Register("Bench", [objects, kind](engine::Scene& scene) {
    auto& root = scene.CreateRoot("Root");
    for (int i = 0; i < objects; ++i) {
      auto& object = root.AddChild("Object" + std::to_string(i));
      if (kind == Kind::Inert)
        object.AddComponent<Inert>();
      else if (kind == Kind::Spinning)
        object.AddComponent<Spinner>();
      else
        object.AddComponent<RoutineSpinner>();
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
void BM_FrameStepRoutine(benchmark::State& state) {
  Frames(state, Kind::WithRoutine);
}

// The baselines: the same objects and components, their frame hook called through a
// plain loop; and with a coroutine per object resumed beside it, as the engine resumes
// routines.
struct Ticker {
  struct promise_type {
    Ticker get_return_object() {
      return {std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  std::coroutine_handle<promise_type> handle;
};

Ticker Tick() {
  for (;;) co_await std::suspend_always{};
}

void PlainLoop(benchmark::State& state, bool withRoutines) {
  const int objects = static_cast<int>(state.range(0));
  engine::Engine::Reset();
  engine::SceneManager::Register("Bench", [objects](engine::Scene& scene) {
    auto& root = scene.CreateRoot("Root");
    for (int i = 0; i < objects; ++i)
      root.AddChild("Object" + std::to_string(i)).AddComponent<Inert>();
  });
  engine::SceneManager::LoadNow("Bench");
  std::vector<engine::Component*> components;
  std::vector<std::coroutine_handle<>> routines;
  for (Inert* inert : engine::SceneManager::Active()->FindComponents<Inert>()) {
    components.push_back(&inert->Object().AddComponent<Spinner>());
    if (withRoutines) routines.push_back(Tick().handle);
  }
  for (auto _ : state) {
    for (engine::Component* component : components) component->OnFrame();
    for (std::coroutine_handle<> routine : routines) routine.resume();
    benchmark::ClobberMemory();
  }
  for (std::coroutine_handle<> routine : routines) routine.destroy();
  state.counters["items"] = objects;
  engine::Engine::Reset();
}

void BM_PlainLoop(benchmark::State& state) {
  PlainLoop(state, false);
}
void BM_PlainLoopRoutine(benchmark::State& state) {
  PlainLoop(state, true);
}

void BM_FrameStepInactive(benchmark::State& state) {
  Frames(state, Kind::Inactive);
}
void BM_FrameStepInert(benchmark::State& state) {
  Frames(state, Kind::Inert);
}

constexpr int kSizes[] = {100, 1000, 5000};
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(BM_PlainLoop)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(BM_FrameStepRoutine)->Arg(1000);
BENCHMARK(BM_PlainLoopRoutine)->Arg(1000);
BENCHMARK(BM_FrameStepInactive)->Arg(0)->Arg(5000);
BENCHMARK(BM_FrameStepInert)->Arg(5000);

std::vector<bench::Row> Table(const bench::Results& r) {
  std::vector<bench::Row> rows;
  for (const int objects : kSizes) {
    const std::string name = "BM_FrameStep/" + std::to_string(objects);
    const double perObject = r.SecondsPerItem(name);
    const double plain = r.SecondsPerItem("BM_PlainLoop/" + std::to_string(objects));
    const double allocs = r.Counter(name, "allocs");
    rows.push_back({"Frame per object, " + std::to_string(objects) + " objects",
                    bench::Time(perObject) + ", " + std::to_string(allocs) + " allocations",
                    "plain loop " + bench::Time(plain) + ": " + bench::Ratio(perObject / plain),
                    "at most 2x the loop", perObject <= 2 * plain});
  }
  const double routine = r.SecondsPerItem("BM_FrameStepRoutine/1000");
  const double plainRoutine = r.SecondsPerItem("BM_PlainLoopRoutine/1000");
  rows.push_back({"Frame per object with a routine waiting a frame, 1000 objects",
                  bench::Time(routine),
                  "plain loop and resume " + bench::Time(plainRoutine) + ": " +
                      bench::Ratio(routine / plainRoutine),
                  "at most 2x the loop", routine <= 2 * plainRoutine});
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
