/*
 * Checks how seconds left become clock text and how they split into minutes and seconds.
 */
#include "kits/vehicle/level/ClockText.h"

#include <gtest/gtest.h>

namespace {

TEST(ClockText, WholeMinutesAndSecondsLeftEachAtLeastTwoDigits) {
  // Fractions are dropped, so 59.99 gives 00:59, yet 59.9999 already counts as 60. Below zero
  // reads 00:00.
  const struct {
    float left;
    const char* text;
  } cases[] = {{0, "00:00"},      {0.99f, "00:00"},   {59.9999f, "01:00"},
               {59.99f, "00:59"}, {60, "01:00"},      {89.5f, "01:29"},
               {600, "10:00"},    {3599.5f, "59:59"}, {-3, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(vehicle::FormatClock(c.left), c.text) << c.left;
}

TEST(ClockText, SplitKeepsTheFractionOfTheSeconds) {
  const vehicle::ClockTime time = vehicle::SplitClock(89.5f);
  EXPECT_EQ(time.minutes, 1);
  EXPECT_FLOAT_EQ(time.seconds, 29.5f);
}

}  // namespace
