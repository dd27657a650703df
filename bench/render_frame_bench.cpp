// Headless frames of the settled garage and of the busiest career level (the one with
// the most obstacles, props and decoration), drawn by the frame renderer at 1280x720 and 1920x1080,
// against the 16.7 ms a frame has at 60 frames a second.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/render/FrameRenderer.h"
#include "bench/support/GameScene.h"
#include "content/city/CareerLevels.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"

namespace {

int BusiestLevel() {
  const auto& levels = content::CareerLevels();
  const auto busiest = std::ranges::max_element(levels, {}, [](const content::LevelData& level) {
    return level.obstacles.size() + level.props.size() + level.decoration.size();
  });
  return static_cast<int>(busiest - levels.begin());
}

void DrawFrames(benchmark::State& state, bool city) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const bench::Garage garage(width, height);
  if (city) {
    const int level = BusiestLevel();
    engine::Preferences::SetInt("LevelID", level);
    engine::SceneManager::LoadNow("City");
    for (int i = 0; i < 120; ++i) engine::Engine::Step(bench::kStep);
    state.SetLabel("level index " + std::to_string(level));
  }
  app::render::FrameRenderer renderer;
  app::render::Surface surface(width, height);
  renderer.Render(engine::SceneManager::Active(), surface);
  for (auto _ : state) renderer.Render(engine::SceneManager::Active(), surface);
}

void BM_GarageFrame(benchmark::State& state) {
  DrawFrames(state, false);
}
void BM_CityFrame(benchmark::State& state) {
  DrawFrames(state, true);
}
BENCHMARK(BM_GarageFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
