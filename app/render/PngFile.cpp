#include "app/render/PngFile.h"

#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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
  errno = 0;
  const int written = stbi_write_png(file.c_str(), surface.Width(), surface.Height(), 4,
                                     surface.Bytes().data(), surface.Width() * 4);
  if (written) return std::nullopt;
  const std::string why = errno ? std::strerror(errno) : "the PNG writer failed";
  return "cannot write " + file.string() + ": " + why;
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
