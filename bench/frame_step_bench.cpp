// How long one frame of the engine takes for scenes of growing size: every object has a
// component with a frame hook and a routine waiting on a frame.
#include <benchmark/benchmark.h>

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

void BM_FrameStep(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  engine::Engine::Reset();
  engine::SceneManager::Register("Bench", [objects](engine::Scene& scene) {
    auto& root = scene.CreateRoot("Root");
    for (int i = 0; i < objects; ++i)
      root.AddChild("Object" + std::to_string(i)).AddComponent<Spinner>();
  });
  engine::SceneManager::LoadNow("Bench");
  engine::Engine::Step(1.0f / 60.0f);
  for (auto _ : state) engine::Engine::Step(1.0f / 60.0f);
  state.counters["items"] = objects;
  engine::Engine::Reset();
}

BENCHMARK(BM_FrameStep)->Arg(100)->Arg(1000)->Arg(5000);

std::vector<bench::Row> Table(const bench::Results& r) {
  std::vector<bench::Row> rows;
  for (const int objects : {100, 1000, 5000}) {
    const double perObject = r.SecondsPerItem("BM_FrameStep/" + std::to_string(objects));
    rows.push_back({"Frame per object, " + std::to_string(objects) + " objects",
                    bench::Time(perObject), "—", "at most 20 ns", perObject <= 20e-9});
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
