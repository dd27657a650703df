// One 1280x720 screenshot of the settled garage: drawing the frame and writing the PNG,
// and each on its own.
#include <benchmark/benchmark.h>

#include "app/render/FrameRenderer.h"
#include "app/render/PngFile.h"
#include "bench/support/GameScene.h"
#include "bench/support/RatioTable.h"
#include "engine/SceneManager.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void Shoot(benchmark::State& state, bool draw, bool write) {
  const bench::Garage garage(kWidth, kHeight);
  app::render::FrameRenderer renderer;
  app::render::Surface surface(kWidth, kHeight);
  renderer.Render(engine::SceneManager::Active(), surface);
  const auto file = garage.Folder() / "shot.png";
  for (auto _ : state) {
    if (draw) renderer.Render(engine::SceneManager::Active(), surface);
    if (write)
      if (const auto failure = app::render::WritePng(surface, file))
        state.SkipWithError(failure->c_str());
  }
}

void BM_Screenshot(benchmark::State& state) {
  Shoot(state, true, true);
}
void BM_DrawFrame(benchmark::State& state) {
  Shoot(state, true, false);
}
void BM_WritePng(benchmark::State& state) {
  Shoot(state, false, true);
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePng)->Unit(benchmark::kMillisecond);

std::vector<bench::Row> Table(const bench::Results& r) {
  const double shot = r.Seconds("BM_Screenshot");
  return {{"Screenshot 1280x720 of the garage", bench::Time(shot),
           "drawing " + bench::Time(r.Seconds("BM_DrawFrame")) + ", PNG " +
               bench::Time(r.Seconds("BM_WritePng")),
           "at most 10 ms", shot <= 10e-3}};
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
