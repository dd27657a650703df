#include "app/render/Surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using app::render::Surface;

TEST(SurfaceTest, AssignBottomUpPutsTheLastRowOnTop) {
  // 2 x 3 pixels, bottom row first as GL reads them: each pixel's red is its row from the
  // bottom, its green its column.
  std::vector<std::uint8_t> bottomUp;
  for (std::uint8_t row = 0; row < 3; ++row)
    for (std::uint8_t column = 0; column < 2; ++column)
      bottomUp.insert(bottomUp.end(), {row, column, 7, 255});
  Surface surface(2, 3);
  surface.AssignBottomUp(bottomUp.data());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) {
      const std::uint8_t* pixel = &surface.Bytes()[(y * 2 + x) * 4];
      EXPECT_EQ(pixel[0], 2 - y) << x << "," << y;
      EXPECT_EQ(pixel[1], x) << x << "," << y;
      EXPECT_EQ(pixel[2], 7);
      EXPECT_EQ(pixel[3], 255);
    }
}
