// What saving costs: a frame whose component sets 10 values, committed at the frame's end,
// against the same frame without writes. Paced at 60 frames a second, as the game runs,
// only the frame itself is timed: the main thread's share. Back to back, as a headless
// run plays, the wall time per frame: what the writer thread's pace adds. And a game left
// idle after saving: how often its writer thread is woken. The store lives on /dev/shm, a
// memory file system, so the figures are the store's and not the disk's.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/TempFolder.h"
#include "bench/support/RatioTable.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr auto kFramePace = std::chrono::microseconds(16667);
constexpr float kStep = 1.0f / 60.0f;

enum class Saving { Never, EveryFrame, FirstFrameOnly };

class Saver : public engine::Component {
 public:
  explicit Saver(Saving saving) : saving_(saving) {}
  void OnFrame() override {
    ++frame_;
    if (saving_ == Saving::Never || (saving_ == Saving::FirstFrameOnly && frame_ > 1)) return;
    for (int i = 0; i < 10; ++i) engine::Preferences::SetInt(kKeys[i], frame_ + i);
  }

 private:
  static constexpr const char* kKeys[] = {"Save0", "Save1", "Save2", "Save3", "Save4",
                                          "Save5", "Save6", "Save7", "Save8", "Save9"};
  Saving saving_;
  int frame_ = 0;
};

// A scene of one saving component over a fresh store, its first frame run.
class SavingGame {
 public:
  explicit SavingGame(Saving saving)
      : folder_("save-bench-"),
        opened_(engine::PreferenceStore::Open(folder_.Path() / "prefs.db")) {
    engine::Engine::Reset();
    engine::Preferences::Attach(&opened_.store);
    engine::SceneManager::Register("Saving", [saving](engine::Scene& scene) {
      scene.CreateRoot("Saver").AddComponent<Saver>(saving);
    });
    engine::SceneManager::LoadNow("Saving");
    engine::Engine::Step(kStep);
  }
  SavingGame(const SavingGame&) = delete;
  SavingGame& operator=(const SavingGame&) = delete;

  // Why saving failed, if it did.
  std::optional<std::string> Close() {
    engine::Engine::Reset();
    engine::Preferences::Attach(nullptr);
    return opened_.store.Close();
  }

 private:
  app::TempFolder folder_;
  engine::PreferenceStore::OpenResult opened_;
};

void PacedFrames(benchmark::State& state, Saving saving) {
  SavingGame game(saving);
  auto next = std::chrono::steady_clock::now();
  for (auto _ : state) {
    next += kFramePace;
    const auto start = std::chrono::steady_clock::now();
    engine::Engine::Step(kStep);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    std::this_thread::sleep_until(next);
  }
  if (const auto failure = game.Close()) state.SkipWithError(failure->c_str());
}

void BackToBackFrames(benchmark::State& state, Saving saving) {
  SavingGame game(saving);
  for (auto _ : state) engine::Engine::Step(kStep);
  if (const auto failure = game.Close()) state.SkipWithError(failure->c_str());
}

// The threads of this process, by id.
std::set<std::string> Threads() {
  std::set<std::string> ids;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
    ids.insert(entry.path().filename().string());
  return ids;
}

// Times the thread was switched to the processor and away (/proc/self/task/ID/status).
double ContextSwitches(const std::string& thread) {
  std::ifstream status("/proc/self/task/" + thread + "/status");
  double switches = 0;
  for (std::string word; status >> word;) {
    if (word == "voluntary_ctxt_switches:" || word == "nonvoluntary_ctxt_switches:") {
      double count = 0;
      status >> count;
      switches += count;
    }
  }
  return switches;
}

// A second of idle frames at 60 a second after one that saved, which started the writer:
// the writer thread is the one that started with the game, and its context switches over
// the idle second count its wake-ups.
void BM_IdleSecondAfterSaving(benchmark::State& state) {
  double switches = 0;
  for (auto _ : state) {
    const std::set<std::string> before = Threads();
    SavingGame game(Saving::FirstFrameOnly);
    std::vector<std::string> started;
    std::ranges::set_difference(Threads(), before, std::back_inserter(started));
    if (started.size() != 1) {
      state.SkipWithError("the game did not start exactly one thread");
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the first write ends
    const double first = ContextSwitches(started[0]);
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 60; ++frame) {
      engine::Engine::Step(kStep);
      next += kFramePace;
      std::this_thread::sleep_until(next);
    }
    switches += ContextSwitches(started[0]) - first;
    if (const auto failure = game.Close()) state.SkipWithError(failure->c_str());
  }
  state.counters["switches"] = switches / static_cast<double>(state.iterations());
}

void BM_FrameWithoutWrites(benchmark::State& state) {
  PacedFrames(state, Saving::Never);
}
void BM_FrameSaving10Values(benchmark::State& state) {
  PacedFrames(state, Saving::EveryFrame);
}
void BM_HeadlessFrameWithoutWrites(benchmark::State& state) {
  BackToBackFrames(state, Saving::Never);
}
void BM_HeadlessFrameSaving10Values(benchmark::State& state) {
  BackToBackFrames(state, Saving::EveryFrame);
}
BENCHMARK(BM_FrameWithoutWrites)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(60);
BENCHMARK(BM_FrameSaving10Values)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(60);
BENCHMARK(BM_HeadlessFrameWithoutWrites)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);
BENCHMARK(BM_HeadlessFrameSaving10Values)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);
BENCHMARK(BM_IdleSecondAfterSaving)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

std::vector<bench::Row> Table(const bench::Results& r) {
  const double plain = r.Seconds("BM_FrameWithoutWrites");
  const double saving = r.Seconds("BM_FrameSaving10Values");
  const double headlessPlain = r.Seconds("BM_HeadlessFrameWithoutWrites");
  const double headlessSaving = r.Seconds("BM_HeadlessFrameSaving10Values");
  const double switches = r.Counter("BM_IdleSecondAfterSaving", "switches");
  return {{"Main-thread cost of a frame that saves 10 values", bench::Time(saving - plain),
           "frame without writes " + bench::Time(plain) + ", with " + bench::Time(saving),
           "at most 10 µs", saving - plain <= 10e-6},
          {"Wall time a headless frame saving 10 values adds",
           bench::Time(headlessSaving - headlessPlain),
           "headless frame without writes " + bench::Time(headlessPlain) + ", with " +
               bench::Time(headlessSaving),
           "at most 50 µs", headlessSaving - headlessPlain <= 50e-6},
          {"Writer thread's context switches in an idle second after saving",
           std::to_string(static_cast<long>(switches)), "60 idle frames at 60 a second", "none",
           switches == 0}};
}

}  // namespace

int main(int argc, char** argv) {
  // TempFolder makes its folders under $TMPDIR.
  if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
  return bench::RunWithTable(argc, argv, Table);
}
