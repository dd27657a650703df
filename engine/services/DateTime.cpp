/*
 * Converts between calendar fields and one count of milliseconds since the start of 0001-01-01,
 * with Gregorian leap years applied throughout. Adding time turns the fields into that count,
 * shifts it and turns it back, and the way back clamps to the supported range, so sums stop at the
 * first or last moment instead of failing. ISO text goes through the shared pattern code.
 */
#include "engine/services/DateTime.h"

#include <algorithm>
#include <cmath>

#include "engine/services/DateTimePattern.h"

namespace engine {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;
constexpr std::string_view kIsoPattern = "yyyy-MM-ddTHH:mm:ss";

// Whole days from 0001-01-01 to the given (valid) date.
std::int64_t DaysSinceEpoch(int year, int month, int day) {
  const std::int64_t yearsBefore = year - 1;
  // Adds a leap day for each completed leap year. For 2001 the 2000 years before it give 730,000 +
  // 500 - 20 + 5 = 730,485 days.
  std::int64_t days = yearsBefore * 365 + yearsBefore / 4 - yearsBefore / 100 + yearsBefore / 400;
  for (int m = 1; m < month; ++m) days += DateTime::DaysInMonth(year, m);
  return days + day - 1;
}

// The last millisecond of 9999-12-31.
std::int64_t MaxMilliseconds() {
  // The start of the day after the last one, less a millisecond; worked out once.
  static const std::int64_t value =
      (DaysSinceEpoch(kMaxYear, 12, 31) + 1) * kMillisecondsPerDay - 1;
  return value;
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps the table index in range.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second,
                       int millisecond) {
  // The month is tested before DaysInMonth uses it. Second 60 is refused, so leap seconds cannot
  // be represented.
  return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
         second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond) {
  if (!IsValid(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
  DateTime value;
  value.year_ = year;
  value.month_ = month;
  value.day_ = day;
  value.hour_ = hour;
  value.minute_ = minute;
  value.second_ = second;
  value.millisecond_ = millisecond;
  return value;
}

DateTime DateTime::Min() {
  return DateTime();
}

DateTime DateTime::Max() {
  return FromMillisecondsSinceEpoch(MaxMilliseconds());
}

std::int64_t DateTime::MillisecondsSinceEpoch() const {
  const std::int64_t secondsOfDay = hour_ * 3600 + minute_ * 60 + second_;
  return DaysSinceEpoch(year_, month_, day_) * kMillisecondsPerDay +
         secondsOfDay * kMillisecondsPerSecond + millisecond_;
}

DateTime DateTime::FromMillisecondsSinceEpoch(std::int64_t milliseconds) {
  // Besides limiting the range, this keeps the divisions and remainders below from going negative.
  milliseconds = std::clamp<std::int64_t>(milliseconds, 0, MaxMilliseconds());
  std::int64_t days = milliseconds / kMillisecondsPerDay;
  const std::int64_t millisecondOfDay = milliseconds % kMillisecondsPerDay;

  // Peel off whole 400-, 100-, 4- and 1-year cycles. The last century of a 400-year cycle
  // and the last year of a 4-year cycle are one day longer, so a quotient of 4 means the
  // final day of the longer cycle, not a fifth cycle.
  const std::int64_t cycles400 = days / 146'097;
  days %= 146'097;
  // Day 146,096, the last of a 400-year cycle, divides to 4 and is capped at 3, leaving 36,524
  // days. These hold 24 four-year cycles and 1,460 days, capped again at 3 years with 365 left: 31
  // December of year 400.
  const std::int64_t cycles100 = std::min<std::int64_t>(days / 36'524, 3);
  days -= cycles100 * 36'524;
  // Needs no cap: at most 36,524 days remain here, which is under 25 cycles.
  const std::int64_t cycles4 = days / 1'461;
  days %= 1'461;
  const std::int64_t years = std::min<std::int64_t>(days / 365, 3);
  days -= years * 365;

  DateTime value;
  value.year_ = static_cast<int>(cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1);
  value.month_ = 1;
  // The remaining days count from zero within the year: 59 in a common year loses 31 and 28 and
  // ends at 0, which is 1 March.
  while (days >= DaysInMonth(value.year_, value.month_)) {
    days -= DaysInMonth(value.year_, value.month_);
    ++value.month_;
  }
  value.day_ = static_cast<int>(days) + 1;
  const std::int64_t secondOfDay = millisecondOfDay / kMillisecondsPerSecond;
  value.hour_ = static_cast<int>(secondOfDay / 3600);
  value.minute_ = static_cast<int>(secondOfDay / 60 % 60);
  value.second_ = static_cast<int>(secondOfDay % 60);
  value.millisecond_ = static_cast<int>(millisecondOfDay % kMillisecondsPerSecond);
  return value;
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Clamping would let NaN through, and rounding it to an integer has no defined result.
  if (std::isnan(seconds)) return *this;
  // Clamping the offset first keeps the rounding and the sum inside int64.
  const double limit = static_cast<double>(MaxMilliseconds());
  // Infinities become the limit and so end at the first or last moment. Halves round away from
  // zero: 0.0625 seconds is 62.5 and adds 63 milliseconds.
  const double offset = std::clamp(seconds * kMillisecondsPerSecond, -limit, limit);
  return FromMillisecondsSinceEpoch(MillisecondsSinceEpoch() + std::llround(offset));
}

DateTime DateTime::AddDays(std::int64_t days) const {
  // One more than the largest day number, so a clamped shift still reaches past either end of the
  // range while the product fits in int64.
  const std::int64_t limit = MaxMilliseconds() / kMillisecondsPerDay + 1;
  days = std::clamp(days, -limit, limit);
  return FromMillisecondsSinceEpoch(MillisecondsSinceEpoch() + days * kMillisecondsPerDay);
}

double DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
  // Subtracts as integers, so no precision is lost before the division; negative when `to` is the
  // earlier one.
  return static_cast<double>(to.MillisecondsSinceEpoch() - from.MillisecondsSinceEpoch()) /
         kMillisecondsPerSecond;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  return ParseWithPattern(text, kIsoPattern);
}

std::string DateTime::ToIso() const {
  // The pattern stops at seconds, so milliseconds do not survive a round trip through ParseIso.
  return FormatWithPattern(*this, kIsoPattern);
}

}  // namespace engine
