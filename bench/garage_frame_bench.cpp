// A headless frame of the real garage once it has settled, idle and with the paint window
// open (its colour box redrawn every frame), against the 16.7 ms a frame has at 60 frames
// a second, and the heap allocations such a frame makes. The colour box alone is measured
// against a memset of as many bytes.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/GameScene.h"
#include "bench/support/RatioTable.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/menu/tuning/ColorBox.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

constexpr double kFrameBudget = 1.0 / 60.0;

// The garage is built before the allocation counter is read, so only the stepped frames are
// counted, and it stays alive until the run ends.
void BM_GarageFrameIdle(benchmark::State& state) {
  const bench::Garage garage;
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) engine::Engine::Step(bench::kStep);
  // An average over the frames: one allocation in 1000 frames gives 0.001, which already fails the
  // table's goal of exactly 0.
  state.counters["allocs"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GarageFrameIdle)->Unit(benchmark::kMicrosecond);

// Presses a button of the active scene by its object's name, and throws if the object or its
// button is missing, so a renamed button stops the run instead of timing the wrong screen.
void Click(const char* name) {
  engine::SceneObject* object = engine::SceneManager::Active()->Find(name);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) throw std::runtime_error(std::string("no button ") + name + " in the garage");
  button->Click();
  // Lets what the click set off play out before the next click or the timing.
  for (int i = 0; i < 120; ++i) engine::Engine::Step(bench::kStep);
}

// The clicks go in this order, the customisation screen and then its paint tab, and their
// allocations fall before the counter is read.
void BM_GarageFramePaintWindow(benchmark::State& state) {
  const bench::Garage garage;
  Click("CustomisationButton");
  Click("PaintTab");
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) engine::Engine::Step(bench::kStep);
  state.counters["allocs"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GarageFramePaintWindow)->Unit(benchmark::kMicrosecond);

// The 128x128 colour box's redraw, as the paint window's frame runs it.
constexpr int kBoxPixels = 128 * 128;

// Opens the window as the paint frame does, but then times the box's own OnFrame without an engine
// step, so that Table can subtract it from the whole frame.
void BM_ColorBox(benchmark::State& state) {
  const bench::Garage garage;
  Click("CustomisationButton");
  Click("PaintTab");
  auto* box = engine::SceneManager::Active()->FindComponent<Korvane::Menu::ColorBox>();
  if (!box) throw std::runtime_error("no colour box in the paint window");
  for (auto _ : state) box->OnFrame();
  // Divides the redraw by 16384 pixels, so the goal of 2 ns per pixel allows about 32.8
  // microseconds for the box.
  state.counters["items"] = kBoxPixels;
}
BENCHMARK(BM_ColorBox)->Unit(benchmark::kMicrosecond);

void BM_Memset64KiB(benchmark::State& state) {
  // Four bytes for each pixel: 16384 * 4 = 65536 bytes, or 64 KiB.
  std::vector<unsigned char> bytes(kBoxPixels * 4);
  unsigned char value = 0;
  for (auto _ : state) {
    // The fill value changes on each pass and wraps from 255 to 0, so no pass repeats the one
    // before it.
    std::memset(bytes.data(), ++value, bytes.size());
    benchmark::ClobberMemory();
  }
  state.counters["items"] = kBoxPixels;
}
BENCHMARK(BM_Memset64KiB)->Unit(benchmark::kMicrosecond);

std::vector<bench::Row> Table(const bench::Results& r) {
  const double idle = r.Seconds("BM_GarageFrameIdle");
  const double allocs = r.Counter("BM_GarageFrameIdle", "allocs");
  char share[32];
  std::snprintf(share, sizeof share, "%.3f%%", 100 * idle / kFrameBudget);
  const double paint = r.Seconds("BM_GarageFramePaintWindow");
  const double paintAllocs = r.Counter("BM_GarageFramePaintWindow", "allocs");
  const double box = r.Seconds("BM_ColorBox");
  const double boxPixel = r.SecondsPerItem("BM_ColorBox");
  const double memsetPixel = r.SecondsPerItem("BM_Memset64KiB");
  char paintShare[32];
  // The box has its own goal, so its time is taken off first: a frame of 30 microseconds with a
  // box of 25 leaves 5, or 0.030% of the budget. The two times come from separate runs, so noise
  // shifts the difference.
  std::snprintf(paintShare, sizeof paintShare, "%.3f%%", 100 * (paint - box) / kFrameBudget);
  return {
      {"Garage frame, headless, idle", bench::Time(idle), std::string("16.7 ms frame: ") + share,
       "at most 0.05%", idle <= 0.0005 * kFrameBudget},
      {"Heap allocations per idle garage frame", std::to_string(allocs), "—", "0", allocs == 0},
      {"Garage frame, paint window open, less the colour box", bench::Time(paint - box),
       "16.7 ms frame: " + std::string(paintShare) + " (colour box " + bench::Time(box) + ")",
       "at most 0.05%", paint - box <= 0.0005 * kFrameBudget},
      {"Heap allocations per paint-window frame", std::to_string(paintAllocs), "—", "0",
       paintAllocs == 0},
      {"Colour box, per pixel", bench::Time(boxPixel),
       "memset of 64 KiB: " + bench::Time(memsetPixel) + " per pixel, " +
           bench::Ratio(boxPixel / memsetPixel),
       "at most 2 ns", boxPixel <= 2e-9},
  };
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
