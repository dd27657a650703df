/*
 * Checks DateTime as a calendar value with millisecond precision: which parts form a date, how
 * adding seconds and days crosses calendar boundaries, and how values map to a linear millisecond
 * count and to ISO text. Most tests work in pairs, so that an operation and its inverse must
 * agree. The range runs from the start of year 1 to the last millisecond of year 9999, and
 * arithmetic stops at those ends.
 */
#include "engine/services/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Invalid parts fail the test here, so a mistyped date in a table cannot slip through as the
// default value.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
            int millisecond = 0) {
  const auto value = DateTime::FromParts(year, month, day, hour, minute, second, millisecond);
  EXPECT_TRUE(value.has_value());
  return value.value_or(DateTime());
}

TEST(DateTimeTest, ValidityFollowsMonthLengthsAndLeapYears) {
  struct Case {
    int year, month, day, hour, minute, second, millisecond;
    bool valid;
  };
  // Cases sit on both sides of each limit. Years divisible by 100 are leap years only when 400
  // divides them too, so 29 February exists in 2000 but not in 1900. Hour 24, minute 60, second 60
  // and millisecond 1000 are each one too many.
  const Case cases[] = {
      {2026, 12, 23, 9, 5, 7, 0, true},      {2024, 2, 29, 0, 0, 0, 0, true},
      {2026, 2, 29, 0, 0, 0, 0, false},      {1900, 2, 29, 0, 0, 0, 0, false},
      {2000, 2, 29, 0, 0, 0, 0, true},       {2026, 4, 30, 0, 0, 0, 0, true},
      {2026, 4, 31, 0, 0, 0, 0, false},      {2026, 1, 31, 0, 0, 0, 0, true},
      {2026, 13, 1, 0, 0, 0, 0, false},      {2026, 0, 1, 0, 0, 0, 0, false},
      {2026, 1, 0, 0, 0, 0, 0, false},       {2026, 1, 1, 24, 0, 0, 0, false},
      {2026, 1, 1, 23, 60, 0, 0, false},     {2026, 1, 1, 23, 59, 60, 0, false},
      {2026, 1, 1, 23, 59, 59, 1000, false}, {2026, 1, 1, -1, 0, 0, 0, false},
      {0, 12, 31, 0, 0, 0, 0, false},        {1, 1, 1, 0, 0, 0, 0, true},
      {9999, 12, 31, 23, 59, 59, 999, true}, {10000, 1, 1, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour
                                    << ":" << c.minute << ":" << c.second << "." << c.millisecond);
    EXPECT_EQ(DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond)
                  .has_value(),
              c.valid);
  }
}

TEST(DateTimeTest, ArithmeticCrossesDayMonthYearAndLeapBoundaries) {
  struct Case {
    DateTime start;
    double seconds;
    DateTime expected;
  };
  // The 400 ms start plus 0.7 s makes 1100 ms, which must carry into the seconds. The last two
  // rows add the same 365 days: 2026 ends exactly, but 2024 has 366 days, so the result stops at
  // 31 December.
  const Case cases[] = {
      {At(2026, 12, 23, 23, 59, 59), 1, At(2026, 12, 24)},
      {At(2026, 1, 31, 12), 86'400, At(2026, 2, 1, 12)},
      {At(2026, 12, 31, 23, 59, 59), 1, At(2027, 1, 1)},
      {At(2024, 2, 28, 10), 86'400, At(2024, 2, 29, 10)},
      {At(2026, 2, 28, 10), 86'400, At(2026, 3, 1, 10)},
      {At(2100, 2, 28), 86'400, At(2100, 3, 1)},
      {At(2000, 2, 28), 86'400, At(2000, 2, 29)},
      {At(2027, 1, 1), -1, At(2026, 12, 31, 23, 59, 59)},
      {At(2024, 3, 1), -86'400, At(2024, 2, 29)},
      {At(2026, 3, 1, 0, 0, 0, 400), 0.7, At(2026, 3, 1, 0, 0, 1, 100)},
      {At(2026, 1, 1), 365.0 * 86'400, At(2027, 1, 1)},
      {At(2024, 1, 1), 365.0 * 86'400, At(2024, 12, 31)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start.ToIso() + " + " + std::to_string(c.seconds));
    EXPECT_EQ(c.start.AddSeconds(c.seconds), c.expected);
    // The inverse is compared exactly, without a tolerance, and is positive when the second
    // argument is the later one.
    EXPECT_EQ(DateTime::SecondsBetween(c.start, c.expected), c.seconds);
  }
  EXPECT_EQ(At(2024, 2, 28, 10).AddDays(2), At(2024, 3, 1, 10));
  // No 29 February lies between the two dates, so 365 days back is the same calendar day, with the
  // time of day kept.
  EXPECT_EQ(At(2026, 12, 23, 21, 5, 7).AddDays(-365), At(2025, 12, 23, 21, 5, 7));
}

TEST(DateTimeTest, LinearCountRoundTripsAndCountsFromYearOne) {
  // A default DateTime is the first instant of year 1, the zero point of the count.
  EXPECT_EQ(DateTime().MillisecondsSinceEpoch(), 0);
  EXPECT_EQ(At(1, 1, 2).MillisecondsSinceEpoch(), 86'400'000);
  // 400 Gregorian years hold exactly 146097 days.
  EXPECT_EQ(At(401, 1, 1).MillisecondsSinceEpoch(), 146'097LL * 86'400'000);
  // These values sit where turning a count back into a date tends to slip by a day: the end of a
  // year, 1 March after a February without a leap day, and 31 December 400, the last day of the
  // first 400-year cycle.
  for (const DateTime& value :
       {At(1, 12, 31, 23, 59, 59, 999), At(100, 3, 1), At(400, 12, 31), At(1600, 2, 29, 12),
        At(1970, 1, 1), At(2024, 2, 29, 23, 59, 59, 999), At(2026, 12, 23, 21, 5, 7),
        DateTime::Max()}) {
    SCOPED_TRACE(value.ToIso());
    EXPECT_EQ(DateTime::FromMillisecondsSinceEpoch(value.MillisecondsSinceEpoch()), value);
  }
  // Unix time 0 and a known Unix timestamp land on their calendar dates.
  const std::int64_t unixEpoch = At(1970, 1, 1).MillisecondsSinceEpoch();
  // 1'798'059'907 seconds are 20810 days and 75907 seconds, and 75907 seconds into a day is
  // 21:05:07.
  EXPECT_EQ(DateTime::FromMillisecondsSinceEpoch(unixEpoch + 1'798'059'907'000LL),
            At(2026, 12, 23, 21, 5, 7));
}

TEST(DateTimeTest, ArithmeticSaturatesAtTheEndsOfTheRange) {
  EXPECT_EQ(DateTime::Max(), At(9999, 12, 31, 23, 59, 59, 999));
  EXPECT_EQ(DateTime::Min(), At(1, 1, 1));
  EXPECT_EQ(DateTime::Max().AddDays(1), DateTime::Max());
  // 1e300 seconds fit no 64-bit count, so the limit must take effect before the sum becomes an
  // integer. The ten million days below likewise exceed the whole range, which holds under 3.7
  // million.
  EXPECT_EQ(DateTime::Max().AddSeconds(1e300), DateTime::Max());
  EXPECT_EQ(DateTime::Min().AddSeconds(-1), DateTime::Min());
  EXPECT_EQ(At(2026, 1, 1).AddDays(-10'000'000), DateTime::Min());
}

TEST(DateTimeTest, ComparesChronologicallyAndMeasuresHours) {
  const DateTime claim = At(2026, 12, 23, 10);
  EXPECT_LT(claim, At(2026, 12, 23, 10, 0, 0, 1));
  EXPECT_LT(At(2026, 11, 30, 23, 59, 59), At(2026, 12, 1));
  EXPECT_GT(At(2027, 1, 1), At(2026, 12, 31, 23, 59, 59, 999));
  EXPECT_EQ(claim, At(2026, 12, 23, 10));
  EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(claim, claim.AddDays(2)) / 3600, 48.0);
  // Swapping the arguments flips the sign: the result is the second time minus the first.
  EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(claim.AddDays(2), claim) / 3600, -48.0);
}

TEST(DateTimeTest, IsoFormRoundTripsAndRejectsOtherForms) {
  // The text stops at whole seconds, so the 250 ms are lost and only values without milliseconds
  // survive a round trip.
  EXPECT_EQ(At(2026, 12, 23, 9, 5, 7, 250).ToIso(), "2026-12-23T09:05:07");
  EXPECT_EQ(At(7, 1, 2).ToIso(), "0007-01-02T00:00:00");
  EXPECT_EQ(DateTime::ParseIso("2026-12-23T09:05:07"), At(2026, 12, 23, 9, 5, 7));
  EXPECT_EQ(DateTime::ParseIso("2024-02-29T23:59:59"), At(2024, 2, 29, 23, 59, 59));
  // Parsing takes just the one form that ToIso writes: no zone suffix, no fraction, no unpadded
  // field, and no date the calendar lacks.
  for (const char* text :
       {"", "2026-12-23", "2026-12-23 09:05:07", "2026-12-23T9:05:07", "2026-13-01T00:00:00",
        "2026-02-29T00:00:00", "2026-12-23T24:00:00", "2026-12-23T09:05:07Z",
        "2026-12-23T09:05:07.000", "26-12-23T09:05:07", "2026/12/23T09:05:07", "garbage"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(DateTime::ParseIso(text).has_value());
  }
}

}  // namespace
}  // namespace engine
