/*
 * Mixes float colours into one row-major byte buffer, clamping and rounding them to bytes on the
 * way in. The single-pixel calls test their point before computing an offset and the run call
 * trims its ends, so shapes may hang over the edges. Colours move towards the source by alpha
 * while the alpha channel builds up beside them, so painting on a cleared transparent buffer
 * leaves colours already multiplied by their coverage.
 */
#include "app/render/Surface.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace app::render {
namespace {

// The cast truncates, so the added half rounds to nearest: 0.5 becomes 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// The buffer is sized from the clamped members, which must stay declared before it.
Surface::Surface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

Surface::Surface(int width, int height, const std::uint8_t* rgba) : Surface(width, height) {
  std::copy(rgba, rgba + bytes_.size(), bytes_.begin());
}

// Row 0 of a picture 3 high is taken from source row 2.
void Surface::AssignBottomUp(const std::uint8_t* rgba) {
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y)
    std::memcpy(&bytes_[static_cast<std::size_t>(y) * row],
                rgba + static_cast<std::size_t>(height_ - 1 - y) * row, row);
}

void Surface::Clear(const engine::Color& color) {
  const std::uint8_t pixel[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                 ToByte(color.a)};
  for (std::size_t at = 0; at < bytes_.size(); at += 4) std::copy(pixel, pixel + 4, &bytes_[at]);
}

void Surface::Blend(int x, int y, const engine::Color& color, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float alpha = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (alpha <= 0) return;
  std::uint8_t* pixel = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  if (alpha >= 1) {
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = 255;
    return;
  }
  const float source[3] = {color.r, color.g, color.b};
  for (int channel = 0; channel < 3; ++channel) {
    const float below = pixel[channel] / 255.0f;
    // Red 1 at alpha 0.5 over transparent black stores 128 in red and 128 in alpha.
    pixel[channel] = ToByte(below + (source[channel] - below) * alpha);
  }
  const float belowAlpha = pixel[3] / 255.0f;
  pixel[3] = ToByte(alpha + belowAlpha * (1 - alpha));
}

void Surface::BlendSpan(int y, int x0, int x1, const engine::Color& color, float coverage) {
  if (y < 0 || y >= height_) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_);
  const float alpha = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (x0 >= x1 || alpha <= 0) return;
  // One colour for the whole run, in bytes and as a weight out of 256.
  const int source[3] = {ToByte(color.r), ToByte(color.g), ToByte(color.b)};
  // The two weights sum to 256, so the shifted result cannot pass 255, and full alpha gives the
  // source bytes exactly. The shift rounds down: white at half weight over black gives 127, where
  // Blend gives 128.
  const int weight = static_cast<int>(alpha * 256 + 0.5f), keep = 256 - weight;
  const int alphaByte = ToByte(alpha);
  std::uint8_t* pixel = &bytes_[(static_cast<std::size_t>(y) * width_ + x0) * 4];
  for (int x = x0; x < x1; ++x, pixel += 4) {
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] =
          static_cast<std::uint8_t>((source[channel] * weight + pixel[channel] * keep) >> 8);
    // Adding 127 rounds the division, which keeps opaque pixels opaque: 128 over 255 gives 128 +
    // 127.
    pixel[3] = static_cast<std::uint8_t>(alphaByte + ((pixel[3] * (255 - alphaByte)) + 127) / 255);
  }
}

void Surface::Add(int x, int y, const engine::Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* pixel = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  const float source[3] = {color.r, color.g, color.b};
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  // Sums stop at 255 in ToByte, and the pixel's own alpha is left as it was.
  for (int channel = 0; channel < 3; ++channel)
    pixel[channel] = ToByte(pixel[channel] / 255.0f + source[channel] * alpha);
}

engine::Color Surface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const std::uint8_t* pixel = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

}  // namespace app::render
