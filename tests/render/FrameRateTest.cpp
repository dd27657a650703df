#include "app/render/FrameRate.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using app::render::FrameRate;

TEST(FrameRateTest, ReadsFramesPerSecondAndFrameTimeOnceHalfASecondIsCounted) {
  FrameRate rate;
  for (int i = 0; i < 20; ++i) rate.Count(1.0 / 60);
  EXPECT_EQ(rate.Text(), "") << "a third of a second is too short for a reading";
  for (int i = 0; i < 11; ++i) rate.Count(1.0 / 60);
  EXPECT_EQ(rate.Text(), "60 fps  16.7 ms");
  // A slow spell shows in the next reading, and in the overall figure only in part.
  for (int i = 0; i < 5; ++i) rate.Count(0.1);
  EXPECT_EQ(rate.Text(), "10 fps  100.0 ms");
  EXPECT_EQ(rate.Overall(), "35 fps  28.2 ms");
}

TEST(FrameRateTest, NoFramesGiveNoOverallFigure) {
  EXPECT_EQ(FrameRate().Overall(), "");
}

}  // namespace
}  // namespace test
