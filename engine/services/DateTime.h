#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time of day to the millisecond, without a time zone, in the
// proleptic Gregorian calendar for the years 1 to 9999.
// Invariant: every value is a real date and time. Values are made only through checked
// factories, and arithmetic saturates at Min() and Max() instead of leaving the range.
class DateTime {
 public:
  // 0001-01-01T00:00:00.000, the epoch of the linear count.
  constexpr DateTime() = default;

  // Nothing when a field is out of range (13th month, 31 April, 29 February of a common
  // year, hour 24, ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0, int millisecond = 0);
  static bool IsValid(int year, int month, int day, int hour, int minute, int second,
                      int millisecond);
  static bool IsLeapYear(int year);
  // 0 for a month outside 1..12.
  static int DaysInMonth(int year, int month);

  static DateTime Min();
  static DateTime Max();

  // Linear count for arithmetic: milliseconds since 0001-01-01T00:00:00.000.
  std::int64_t MillisecondsSinceEpoch() const;
  // Saturates at Min() and Max().
  static DateTime FromMillisecondsSinceEpoch(std::int64_t milliseconds);

  // Both round to the millisecond and saturate at Min() and Max(). Negative values go back.
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(std::int64_t days) const;
  // to - from, in seconds: positive when `to` is later.
  static double SecondsBetween(const DateTime& from, const DateTime& to);

  // "YYYY-MM-DDTHH:MM:SS" exactly; the millisecond is 0.
  static std::optional<DateTime> ParseIso(std::string_view text);
  // "YYYY-MM-DDTHH:MM:SS"; the millisecond is left out.
  std::string ToIso() const;

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  int Hour() const { return hour_; }
  int Minute() const { return minute_; }
  int Second() const { return second_; }
  int Millisecond() const { return millisecond_; }

  // The fields run from the largest unit to the smallest, so comparing them in order is
  // comparing the times.
  auto operator<=>(const DateTime&) const = default;

 private:
  int year_ = 1;
  int month_ = 1;
  int day_ = 1;
  int hour_ = 0;
  int minute_ = 0;
  int second_ = 0;
  int millisecond_ = 0;
};

}  // namespace engine
