#include "app/render/PngFile.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Screenshots are taken while a scenario runs, so speed counts for more than size here:
// zlib's fastest level is several times quicker than the PNG writer's own compressor.
// Returns a buffer the writer frees with free(), or nullptr on failure.
unsigned char* DeflateFast(const unsigned char* data, int size, int* outSize, int /*quality*/) {
  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) return nullptr;
  const uLong bound = deflateBound(&stream, static_cast<uLong>(size));
  auto* out = static_cast<unsigned char*>(std::malloc(bound));
  if (!out) {
    deflateEnd(&stream);
    return nullptr;
  }
  stream.next_in = const_cast<unsigned char*>(data);
  stream.avail_in = static_cast<uInt>(size);
  stream.next_out = out;
  stream.avail_out = static_cast<uInt>(bound);
  const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  *outSize = static_cast<int>(stream.total_out);
  deflateEnd(&stream);
  if (finished) return out;
  std::free(out);
  return nullptr;
}

}  // namespace

// The libraries are compiled here; their own code is not held to this project's warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STBIW_ZLIB_COMPRESS DeflateFast
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace app::render {

std::optional<std::string> WritePng(const Surface& surface, const std::filesystem::path& file) {
  if (surface.Width() == 0 || surface.Height() == 0) return "the picture is empty";
  // One filter for every row (each pixel less its left neighbour) instead of trying all
  // five per row: as small on pictures of flat colour, at a fraction of the time.
  stbi_write_force_png_filter = 1;
  int size = 0;
  unsigned char* png = stbi_write_png_to_mem(surface.Bytes().data(), surface.Width() * 4,
                                             surface.Width(), surface.Height(), 4, &size);
  if (!png) return "cannot write " + file.string() + ": the PNG writer failed";
  const std::unique_ptr<unsigned char, decltype(&std::free)> owned(png, &std::free);
  // Written here rather than by the PNG writer, which does not check its writes: a full
  // disk must not pass for a finished picture.
  errno = 0;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return "cannot write " + file.string() + ": " + std::strerror(errno);
  const bool written =
      std::fwrite(png, 1, static_cast<std::size_t>(size), out) == static_cast<std::size_t>(size);
  const int writeError = errno;
  const bool closed = std::fclose(out) == 0;
  if (written && closed) return std::nullopt;
  const int why = written ? errno : writeError;
  return "cannot write " + file.string() + ": " + (why ? std::strerror(why) : "write failed");
}

std::variant<Surface, std::string> ReadPng(const std::filesystem::path& file) {
  int width = 0, height = 0, channels = 0;
  unsigned char* bytes = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!bytes) return "cannot read " + file.string() + ": " + stbi_failure_reason();
  Surface surface(width, height, bytes);
  stbi_image_free(bytes);
  return surface;
}

}  // namespace app::render
