/*
 * Checks a process-wide clock that follows the machine's local time until it is set, and from then
 * on advances with game time. AddSeconds shifts it in either mode, and Reset returns it to real
 * time without a shift. The fixture supplies a game time that moves only when a test changes it,
 * so a set clock can be compared exactly, while real-time checks allow two seconds.
 */
#include "engine/services/DeviceClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace engine {
namespace {

DateTime At(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
  return DateTime::FromParts(year, month, day, hour, minute, second, ms).value_or(DateTime());
}

// Drives the clock from a game time the test advances by hand.
class DeviceClockTest : public testing::Test {
 protected:
  void SetUp() override {
    DeviceClock::SetGameTimeSource([this] { return gameTime_; });
  }
  // The source captures this fixture, so it must be removed before the fixture is destroyed.
  void TearDown() override {
    DeviceClock::Reset();
    DeviceClock::SetGameTimeSource(nullptr);
  }

  // Starting away from zero shows that a set clock counts the time passed since Set, not the game
  // time itself.
  double gameTime_ = 100.0;
};

TEST_F(DeviceClockTest, RunsOnTheMachinesLocalTimeByDefault) {
  ASSERT_FALSE(DeviceClock::IsSet());
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0. It may also report second 60, which DateTime
  // rejects, hence the cap at 59.
  const DateTime expected = At(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, std::min(local.tm_sec, 59));
  EXPECT_LT(std::abs(DateTime::SecondsBetween(expected, DeviceClock::Now())), 2.0);
  // Game time does not move the real clock.
  const DateTime before = DeviceClock::Now();
  gameTime_ += 3600;
  EXPECT_LT(DateTime::SecondsBetween(before, DeviceClock::Now()), 2.0);
}

TEST_F(DeviceClockTest, ASetClockRunsOnWithGameTime) {
  DeviceClock::Set(At(2026, 12, 23, 23, 59, 59));
  EXPECT_TRUE(DeviceClock::IsSet());
  EXPECT_EQ(DeviceClock::Now(), At(2026, 12, 23, 23, 59, 59));
  gameTime_ += 0.5;
  EXPECT_EQ(DeviceClock::Now(), At(2026, 12, 23, 23, 59, 59, 500));
  gameTime_ += 0.5;
  EXPECT_EQ(DeviceClock::Now(), At(2026, 12, 24, 0, 0, 0));
  // Sixty steps of a sixtieth add up to the same second despite rounding of each step.
  for (int i = 0; i < 60; ++i) gameTime_ += 1.0 / 60;
  EXPECT_EQ(DeviceClock::Now(), At(2026, 12, 24, 0, 0, 1));
}

TEST_F(DeviceClockTest, AddSecondsShiftsASetClockAndTheRealClock) {
  DeviceClock::Set(At(2026, 12, 23, 10, 0, 0));
  DeviceClock::AddSeconds(24 * 3600);
  gameTime_ += 1;
  EXPECT_EQ(DeviceClock::Now(), At(2026, 12, 24, 10, 0, 1));

  DeviceClock::Reset();
  EXPECT_FALSE(DeviceClock::IsSet());
  DeviceClock::AddSeconds(48 * 3600);
  // RealNow ignores the shift, so the difference between the two is the shift itself.
  const double ahead = DateTime::SecondsBetween(DeviceClock::RealNow(), DeviceClock::Now());
  EXPECT_NEAR(ahead, 48 * 3600, 2.0);
  DeviceClock::Reset();
  EXPECT_NEAR(DateTime::SecondsBetween(DeviceClock::RealNow(), DeviceClock::Now()), 0, 2.0);
}

TEST_F(DeviceClockTest, SetDiscardsAnEarlierShift) {
  DeviceClock::AddSeconds(3600);
  DeviceClock::Set(At(2026, 1, 1, 0, 0, 0));
  // Had the earlier hour been kept, this would read 01:00:00.
  EXPECT_EQ(DeviceClock::Now(), At(2026, 1, 1, 0, 0, 0));
}

TEST_F(DeviceClockTest, ChangingTheGameTimeSourceDoesNotMakeASetClockJump) {
  DeviceClock::Set(At(2026, 6, 1, 12, 0, 0));
  gameTime_ += 10;
  double otherTime = 5000.0;
  // The 10 seconds gained on the old source must survive the change, and the jump from 110 to 5000
  // must not count. Only progress on the new source is added, so 2 more seconds give 12:00:12. The
  // lambda refers to a local variable, so it has to be replaced before the test body ends.
  DeviceClock::SetGameTimeSource([&otherTime] { return otherTime; });
  EXPECT_EQ(DeviceClock::Now(), At(2026, 6, 1, 12, 0, 10));
  otherTime += 2;
  EXPECT_EQ(DeviceClock::Now(), At(2026, 6, 1, 12, 0, 12));
  // Back to the default source: time stands still where it was.
  DeviceClock::SetGameTimeSource(nullptr);
  EXPECT_EQ(DeviceClock::Now(), At(2026, 6, 1, 12, 0, 12));
}

}  // namespace
}  // namespace engine
