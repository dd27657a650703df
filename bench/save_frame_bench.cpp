// What saving costs the main thread: a frame whose component sets 10 values, committed
// at the frame's end to a store on disk, against the same frame without writes. Frames
// are paced at 60 a second, as the game runs, and only the frame itself is timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "app/TempFolder.h"
#include "bench/support/RatioTable.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr auto kFramePace = std::chrono::microseconds(16667);

class Saver : public engine::Component {
 public:
  explicit Saver(bool writing) : writing_(writing) {}
  void OnFrame() override {
    if (!writing_) return;
    ++frame_;
    for (int i = 0; i < 10; ++i) engine::Preferences::SetInt(kKeys[i], frame_ + i);
  }

 private:
  static constexpr const char* kKeys[] = {"Save0", "Save1", "Save2", "Save3", "Save4",
                                          "Save5", "Save6", "Save7", "Save8", "Save9"};
  bool writing_;
  int frame_ = 0;
};

void Frames(benchmark::State& state, bool writing) {
  const app::TempFolder folder("save-bench");
  auto opened = engine::PreferenceStore::Open(folder.Path() / "prefs.db");
  engine::Engine::Reset();
  engine::Preferences::Attach(&opened.store);
  engine::SceneManager::Register("Saving", [writing](engine::Scene& scene) {
    scene.CreateRoot("Saver").AddComponent<Saver>(writing);
  });
  engine::SceneManager::LoadNow("Saving");
  engine::Engine::Step(1.0f / 60.0f);
  auto next = std::chrono::steady_clock::now();
  for (auto _ : state) {
    next += kFramePace;
    const auto start = std::chrono::steady_clock::now();
    engine::Engine::Step(1.0f / 60.0f);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    std::this_thread::sleep_until(next);
  }
  engine::Engine::Reset();
  engine::Preferences::Attach(nullptr);
  if (const auto failure = opened.store.Close()) state.SkipWithError(failure->c_str());
}

void BM_FrameWithoutWrites(benchmark::State& state) {
  Frames(state, false);
}
void BM_FrameSaving10Values(benchmark::State& state) {
  Frames(state, true);
}
BENCHMARK(BM_FrameWithoutWrites)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(60);
BENCHMARK(BM_FrameSaving10Values)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(60);

std::vector<bench::Row> Table(const bench::Results& r) {
  const double plain = r.Seconds("BM_FrameWithoutWrites");
  const double saving = r.Seconds("BM_FrameSaving10Values");
  return {{"Main-thread cost of a frame that saves 10 values", bench::Time(saving - plain),
           "frame without writes " + bench::Time(plain) + ", with " + bench::Time(saving),
           "at most 10 µs", saving - plain <= 10e-6}};
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
