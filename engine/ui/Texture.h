#pragma once
// A picture made at run time: width × height RGBA pixels of one byte per channel, row 0
// at the bottom, rows stored bottom to top.
#include <cstdint>
#include <vector>

#include "engine/Color.h"

namespace engine {

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

  Texture() = default;
  // Transparent black; a negative size counts as 0.
  Texture(int width, int height);

  // Channels are clamped to 0..1 and rounded to the nearest byte; points outside the
  // picture are ignored on write and read as transparent black.
  void SetPixel(int x, int y, Color color);
  Color Pixel(int x, int y) const;
};

}  // namespace engine
