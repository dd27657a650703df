#include "app/render/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <span>
#include <vector>

#include "app/render/png/PngEncoder.h"

namespace {

// Enough helpers to share a 720-row picture's 15 stripes; more wake for little.
constexpr int kMostHelpers = 3;

}  // namespace

// The PNG reader is compiled here; its own code is not held to this project's warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace app::render {

std::optional<std::string> WritePng(const Surface& surface, const std::filesystem::path& file) {
  if (surface.Width() == 0 || surface.Height() == 0) return "the picture is empty";
  // One encoder for the process: its threads and buffers are kept between screenshots.
  static std::mutex encoding;
  static png::PngEncoder encoder(png::StripePool::HelpersForThisMachine(kMostHelpers));
  const std::lock_guard lock(encoding);
  std::vector<std::span<const std::uint8_t>> pieces;
  try {
    pieces = encoder.Encode(surface);
  } catch (const std::bad_alloc&) {
    return "cannot write " + file.string() + ": not enough memory for the picture";
  }
  // Every write is checked: a full disk must not pass for a finished picture.
  errno = 0;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return "cannot write " + file.string() + ": " + std::strerror(errno);
  bool written = true;
  for (const auto& piece : pieces)
    written = written && std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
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
