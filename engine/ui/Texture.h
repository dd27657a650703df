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

  // A channel clamped to 0..1 and rounded to the nearest byte, halves up.
  static std::uint8_t ToByte(float channel) {
    // NaN reads as 0.
    const float clamped = !(channel > 0.0f) ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    // In double, adding the half is exact, so this rounds as lround does, without the call.
    return static_cast<std::uint8_t>(static_cast<double>(clamped * 255.0f) + 0.5);
  }

  // Channels go through ToByte; points outside the picture are ignored on write and read
  // as transparent black.
  void SetPixel(int x, int y, Color color);
  Color Pixel(int x, int y) const;
};

}  // namespace engine
