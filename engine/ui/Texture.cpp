/*
 * Keeps RGBA pixels in one flat byte array, checking bounds before indexing it.
 */
#include "engine/ui/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

// The pixel count reads this->width because the bare name is the unclamped parameter; the members
// must stay declared before pixels to be set by then.
Texture::Texture(int width, int height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height * 4, 0) {}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // Widened before multiplying to avoid int overflow. At width 4, pixel (1, 2) starts at byte 36.
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
  pixels[at] = ToByte(color.r);
  pixels[at + 1] = ToByte(color.g);
  pixels[at + 2] = ToByte(color.b);
  pixels[at + 3] = ToByte(color.a);
}

Color Texture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
  return {pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f,
          pixels[at + 3] / 255.0f};
}

}  // namespace engine
