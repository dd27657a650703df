#include <gtest/gtest.h>

#include "engine/ui/Texture.h"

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

}  // namespace
}  // namespace test
