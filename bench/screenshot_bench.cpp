// One 1280x720 screenshot of the settled garage: drawing the frame and writing the PNG,
// and each on its own; the PNG writer against zlib's fastest level, the writer it
// replaced, and on the calling thread alone.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/render/FrameRenderer.h"
#include "app/render/PngFile.h"
#include "app/render/png/PngEncoder.h"
#include "bench/support/GameScene.h"
#include "bench/support/RatioTable.h"
#include "engine/SceneManager.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The writer before: every row Sub-filtered, one zlib stream at level 1, one IDAT chunk.
class ZlibPng {
 public:
  // Both buffers are members, so their capacity carries over from one call to the next. For
  // 1280x720 a row is 5120 bytes plus its filter byte, which makes 5121 * 720 = 3687120 filtered
  // bytes.
  void Write(const app::render::Surface& surface, const std::filesystem::path& file) {
    const std::size_t rowBytes = static_cast<std::size_t>(surface.Width()) * 4;
    filtered_.resize((rowBytes + 1) * surface.Height());
    for (int y = 0; y < surface.Height(); ++y) {
      const std::uint8_t* row = surface.Bytes().data() + y * rowBytes;
      std::uint8_t* out = filtered_.data() + y * (rowBytes + 1);
      // PNG puts a filter type before each row, and 1 is Sub.
      out[0] = 1;
      // Sub stores the difference from the same channel one pixel (4 bytes) to the left, modulo
      // 256: a 10 after a 250 becomes 16. The row's first pixel has no neighbour and is stored as
      // it is.
      for (std::size_t at = 0; at < rowBytes; ++at)
        out[1 + at] = static_cast<std::uint8_t>(row[at] - (at >= 4 ? row[at - 4] : 0));
    }
    // The buffer gets zlib's worst-case size; compress2 then overwrites `size` with the bytes
    // really produced. The IDAT chunk must therefore use `size`, as deflated_.size() stays at the
    // bound.
    uLongf size = compressBound(filtered_.size());
    deflated_.resize(size);
    compress2(deflated_.data(), &size, filtered_.data(), filtered_.size(), Z_BEST_SPEED);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::fwrite(signature, 1, sizeof signature, out);
    // IHDR is 13 bytes: width and height with the high byte first, 8 bits a channel, colour type 6
    // (RGBA), then zeros for the compression method, the filter method and no interlacing.
    const unsigned char header[] = {Byte(surface.Width(), 24),
                                    Byte(surface.Width(), 16),
                                    Byte(surface.Width(), 8),
                                    Byte(surface.Width(), 0),
                                    Byte(surface.Height(), 24),
                                    Byte(surface.Height(), 16),
                                    Byte(surface.Height(), 8),
                                    Byte(surface.Height(), 0),
                                    8,
                                    6,
                                    0,
                                    0,
                                    0};
    Chunk(out, "IHDR", header, sizeof header);
    Chunk(out, "IDAT", deflated_.data(), size);
    Chunk(out, "IEND", nullptr, 0);
    std::fclose(out);
  }

 private:
  // PNG integers go high byte first, so callers pass shifts 24, 16, 8, 0; 1280 comes out as 0, 0,
  // 5, 0.
  static unsigned char Byte(std::uint32_t value, int shift) {
    return static_cast<unsigned char>(value >> shift);
  }
  // The length counts the data alone, while the CRC covers the type and the data but not the
  // length.
  static void Chunk(std::FILE* out, const char* type, const unsigned char* data, std::size_t size) {
    const auto length = static_cast<std::uint32_t>(size);
    const unsigned char lengthBytes[] = {Byte(length, 24), Byte(length, 16), Byte(length, 8),
                                         Byte(length, 0)};
    std::fwrite(lengthBytes, 1, 4, out);
    std::fwrite(type, 1, 4, out);
    if (size) std::fwrite(data, 1, size, out);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // zlib's crc32 returns its start value when given a null buffer, so without this test the
    // empty IEND chunk would lose the CRC of its type.
    if (size) crc = crc32(crc, data, static_cast<uInt>(size));
    const auto value = static_cast<std::uint32_t>(crc);
    const unsigned char crcBytes[] = {Byte(value, 24), Byte(value, 16), Byte(value, 8),
                                      Byte(value, 0)};
    std::fwrite(crcBytes, 1, 4, out);
  }
  std::vector<std::uint8_t> filtered_, deflated_;
};

enum class Writer { None, Game, Zlib, AloneInMemory };

// Scene, renderer, surface and encoders are set up before the loop, so the timed part holds just
// the drawing and the writer asked for.
void Shoot(benchmark::State& state, bool draw, Writer writer) {
  const bench::Garage garage(kWidth, kHeight);
  app::render::FrameRenderer renderer;
  app::render::Surface surface(kWidth, kHeight);
  // Draws once untimed, so the runs with `draw` false have a real picture to encode.
  renderer.Render(engine::SceneManager::Active(), surface);
  const auto file = garage.Folder() / "shot.png";
  ZlibPng zlib;
  app::render::png::PngEncoder alone(0);
  std::size_t bytes = 0;
  for (auto _ : state) {
    if (draw) renderer.Render(engine::SceneManager::Active(), surface);
    if (writer == Writer::Game)
      if (const auto failure = app::render::WritePng(surface, file))
        state.SkipWithError(failure->c_str());
    if (writer == Writer::Zlib) zlib.Write(surface, file);
    // Sums the sizes of the encoded pieces without touching the disk. The sum restarts in each
    // iteration, so the counter reports one picture.
    if (writer == Writer::AloneInMemory) {
      bytes = 0;
      for (const auto piece : alone.Encode(surface)) bytes += piece.size();
      benchmark::DoNotOptimize(bytes);
    }
  }
  // Each iteration writes to the same path, so the size is read once, after the timing. With
  // Writer::None the counter stays 0.
  if (writer == Writer::Game || writer == Writer::Zlib) bytes = std::filesystem::file_size(file);
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_Screenshot(benchmark::State& state) {
  Shoot(state, true, Writer::Game);
}
void BM_DrawFrame(benchmark::State& state) {
  Shoot(state, true, Writer::None);
}
void BM_WritePng(benchmark::State& state) {
  Shoot(state, false, Writer::Game);
}
void BM_WritePngZlib(benchmark::State& state) {
  Shoot(state, false, Writer::Zlib);
}
void BM_EncodePngAlone(benchmark::State& state) {
  Shoot(state, false, Writer::AloneInMemory);
}
// Table looks the results up by these function names as strings, so a rename has to be made in
// both places.
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePngZlib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePngAlone)->Unit(benchmark::kMillisecond);

// Process id 0 asks about the calling thread. If the call fails the answer is false, which leaves
// the stricter goal in force.
bool PinnedToOneCore() {
  cpu_set_t cores;
  return sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) == 1;
}

// A kilobyte is 1000 bytes here, rounded to a whole number: 1234567 gives "1235 KB".
std::string Kilobytes(double bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f KB", bytes / 1000);
  return text;
}

// Each lookup throws when its benchmark has no result, for instance after a command-line filter;
// RunWithTable catches that and prints no table.
std::vector<bench::Row> Table(const bench::Results& r) {
  const double shot = r.Seconds("BM_Screenshot"), draw = r.Seconds("BM_DrawFrame");
  const double png = r.Seconds("BM_WritePng"), zlib = r.Seconds("BM_WritePngZlib");
  const double alone = r.Seconds("BM_EncodePngAlone");
  const double size = r.Counter("BM_WritePng", "bytes");
  const double zlibSize = r.Counter("BM_WritePngZlib", "bytes");
  const bool pinned = PinnedToOneCore();
  // On one core the goal for the whole screenshot doubles to 20 ms; the 3 ms goals for the PNG
  // alone stay the same.
  const double shotGoal = pinned ? 20e-3 : 10e-3;
  const std::string zlibText = "zlib level 1 " + bench::Time(zlib) + ": ";
  // Ratios are ours over zlib's, so below 1 is better: 2 ms against 20 ms reads "0.10x". The
  // screenshot with zlib's PNG is the sum of two separate measurements, hence "about".
  return {
      {"PNG of the 1280x720 garage, written to its file", bench::Time(png),
       zlibText + bench::Ratio(png / zlib), "at most 3 ms", png <= 3e-3},
      {"The same encoded on the calling thread alone, in memory", bench::Time(alone),
       zlibText + bench::Ratio(alone / zlib), "at most 3 ms", alone <= 3e-3},
      {"Its file's size", Kilobytes(size),
       "zlib level 1 " + Kilobytes(zlibSize) + ": " + bench::Ratio(size / zlibSize), "at most 2x",
       size <= 2 * zlibSize},
      {std::string("Whole screenshot 1280x720 (draw, read back, PNG, file)") +
           (pinned ? ", pinned to one core" : ""),
       bench::Time(shot),
       "drawing and reading back alone " + bench::Time(draw) + "; with zlib's PNG about " +
           bench::Time(draw + zlib),
       pinned ? "at most 20 ms" : "at most 10 ms", shot <= shotGoal},
  };
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
