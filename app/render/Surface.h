#pragma once
// The picture the renderer draws into: width × height RGBA pixels of one byte per channel,
// the top row first (the order of the window's texture and of PNG files).
#include <cstdint>
#include <vector>

#include "engine/Color.h"

namespace app::render {

class Surface {
 public:
  // Transparent black; a negative size counts as 0.
  Surface(int width, int height);
  // A copy of width × height RGBA pixels in the surface's own order.
  Surface(int width, int height, const std::uint8_t* rgba);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  // Every pixel from width × height RGBA pixels whose rows run bottom to top (GL's order).
  void AssignBottomUp(const std::uint8_t* rgba);
  // Every pixel to `color`, alpha included.
  void Clear(const engine::Color& color);
  // Lays `color` over the pixel with its alpha times `coverage`; points outside are ignored.
  void Blend(int x, int y, const engine::Color& color, float coverage = 1);
  // Blend over the pixels x0..x1-1 of row y, the part inside the surface.
  void BlendSpan(int y, int x0, int x1, const engine::Color& color, float coverage = 1);
  // Adds `color` times its alpha to the pixel, as light adds up; points outside are ignored.
  void Add(int x, int y, const engine::Color& color);
  // Transparent black outside the picture.
  engine::Color Pixel(int x, int y) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace app::render
