#include "app/render/PngFile.h"

#include <cerrno>
#include <cstring>

// The libraries are compiled here; their own code is not held to this project's warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace app::render {

std::optional<std::string> WritePng(const Surface& surface, const std::filesystem::path& file) {
  if (surface.Width() == 0 || surface.Height() == 0) return "the picture is empty";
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
