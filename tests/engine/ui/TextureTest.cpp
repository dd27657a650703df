#include <gtest/gtest.h>

#include "engine/ui/Texture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace test {
namespace {

TEST(TextureTest, StoresRgbaBytesRowZeroAtTheBottom) {
  engine::Texture texture(4, 2);
  ASSERT_EQ(4u * 2u * 4u, texture.pixels.size());
  EXPECT_EQ((engine::Color{0, 0, 0, 0}), texture.Pixel(3, 1));

  texture.SetPixel(1, 1, {1, 0.5f, -2, 3});  // channels clamped, rounded to bytes
  const std::size_t at = (1 * 4 + 1) * 4;
  EXPECT_EQ(255, texture.pixels[at]);
  EXPECT_EQ(128, texture.pixels[at + 1]);
  EXPECT_EQ(0, texture.pixels[at + 2]);
  EXPECT_EQ(255, texture.pixels[at + 3]);
  EXPECT_FLOAT_EQ(128 / 255.0f, texture.Pixel(1, 1).g);

  texture.SetPixel(4, 0, {1, 1, 1, 1});  // outside: ignored
  texture.SetPixel(0, -1, {1, 1, 1, 1});
  EXPECT_EQ((engine::Color{0, 0, 0, 0}), texture.Pixel(4, 0));
  EXPECT_EQ(engine::Texture(-3, 2).pixels.size(), 0u);
}

// Every float a channel can be rounds like lround of the clamped channel times 255: a
// sweep of the whole range at a fine step, the halfway points between bytes and the floats
// just around them, and what lies outside 0..1.
TEST(TextureTest, ChannelsRoundToTheNearestByteHalvesUp) {
  const auto reference = [](float channel) {
    if (std::isnan(channel)) return 0L;
    return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
  };
  std::vector<float> channels = {
      -1.0f, -0.0f, 0.0f, 1.0f, 1.5f, 1e9f, std::numeric_limits<float>::quiet_NaN()};
  for (int i = 0; i <= 100000; ++i) channels.push_back(static_cast<float>(i) / 100000.0f);
  for (int byte = 0; byte < 255; ++byte) {
    const float half = (static_cast<float>(byte) + 0.5f) / 255.0f;
    channels.push_back(half);
    channels.push_back(std::nextafter(half, 0.0f));
    channels.push_back(std::nextafter(half, 1.0f));
  }
  for (const float channel : channels)
    ASSERT_EQ(engine::Texture::ToByte(channel), reference(channel)) << channel;
}

}  // namespace
}  // namespace test
