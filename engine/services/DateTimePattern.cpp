/*
 * Converts between DateTime values and text by walking a pattern from left to right. Both
 * directions cut the pattern with NextToken, so they agree on what is a field and what is a
 * literal. Formatting appends one piece per token; parsing eats the front of the text in step with
 * the pattern, collects the fields and leaves the calendar check to DateTime::FromParts.
 */
#include "engine/services/DateTimePattern.h"

#include <array>
#include <cstdio>

namespace engine {
namespace {

enum class Field { Year, Month, Day, Hour24, Hour12, Minute, Second, Designator, Literal };

// For a literal, `text` is a view into the caller's pattern, so a token must not outlive it.
// `minDigits` is also the padding width when formatting.
struct Token {
  std::string_view text;
  Field field;
  int minDigits;
  int maxDigits;
};

// Longer tokens first, so `MM` is not read as two `M`.
constexpr std::array<Token, 12> kTokens = {{
    {"yyyy", Field::Year, 4, 4},
    {"MM", Field::Month, 2, 2},
    {"M", Field::Month, 1, 2},
    {"dd", Field::Day, 2, 2},
    {"d", Field::Day, 1, 2},
    {"HH", Field::Hour24, 2, 2},
    {"H", Field::Hour24, 1, 2},
    {"hh", Field::Hour12, 2, 2},
    {"h", Field::Hour12, 1, 2},
    {"mm", Field::Minute, 2, 2},
    {"ss", Field::Second, 2, 2},
    {"tt", Field::Designator, 0, 0},
}};

// The token at the start of the pattern, or a one-character literal.
Token NextToken(std::string_view pattern) {
  for (const Token& token : kTokens) {
    if (pattern.starts_with(token.text)) return token;
  }
  // Needs a non-empty pattern: the callers' loops end because each token removes at least one
  // character. A lone `m` or `s` lands here too, so "H:m" at 09:05 gives "9:m".
  return {pattern.substr(0, 1), Field::Literal, 0, 0};
}

// The width is a minimum: 5 gives "05" at width 2, while 12 at width 1 stays "12".
std::string Digits(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

// Reads minDigits..maxDigits decimal digits from the front of text, greedily.
std::optional<int> ReadNumber(std::string_view& text, int minDigits, int maxDigits) {
  int value = 0;
  int count = 0;
  // Greedy reading matters when unpadded fields touch: "111" read by "Md" is month 11, day 1. The
  // limit of four digits in the token table keeps `value` from overflowing.
  while (count < maxDigits && count < static_cast<int>(text.size()) && text[count] >= '0' &&
         text[count] <= '9') {
    value = value * 10 + (text[count] - '0');
    ++count;
  }
  if (count < minDigits) return std::nullopt;
  text.remove_prefix(count);
  return value;
}

}  // namespace

std::string FormatWithPattern(const DateTime& value, std::string_view pattern) {
  std::string text;
  while (!pattern.empty()) {
    const Token token = NextToken(pattern);
    pattern.remove_prefix(token.text.size());
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = value.Hour() % 12 == 0 ? 12 : value.Hour() % 12;
    switch (token.field) {
      case Field::Year:
        text += Digits(value.Year(), 4);
        break;
      case Field::Month:
        text += Digits(value.Month(), token.minDigits);
        break;
      case Field::Day:
        text += Digits(value.Day(), token.minDigits);
        break;
      case Field::Hour24:
        text += Digits(value.Hour(), token.minDigits);
        break;
      case Field::Hour12:
        text += Digits(hour12, token.minDigits);
        break;
      case Field::Minute:
        text += Digits(value.Minute(), 2);
        break;
      case Field::Second:
        text += Digits(value.Second(), 2);
        break;
      case Field::Designator:
        text += value.Hour() < 12 ? "AM" : "PM";
        break;
      case Field::Literal:
        text += token.text;
        break;
    }
  }
  return text;
}

std::optional<DateTime> ParseWithPattern(std::string_view text, std::string_view pattern) {
  // A pattern without a year, month or day leaves that field 0, which FromParts refuses; missing
  // time fields mean midnight.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Kept apart from `hour` until the whole pattern is read, since `tt` may stand before or after
  // the hour.
  std::optional<int> hour12;
  bool afternoon = false;
  while (!pattern.empty()) {
    const Token token = NextToken(pattern);
    pattern.remove_prefix(token.text.size());
    if (token.field == Field::Literal) {
      if (!text.starts_with(token.text)) return std::nullopt;
      text.remove_prefix(token.text.size());
      continue;
    }
    if (token.field == Field::Designator) {
      if (!text.starts_with("AM") && !text.starts_with("PM")) return std::nullopt;
      afternoon = text.starts_with("PM");
      text.remove_prefix(2);
      continue;
    }
    const std::optional<int> number = ReadNumber(text, token.minDigits, token.maxDigits);
    if (!number) return std::nullopt;
    switch (token.field) {
      case Field::Year:
        year = *number;
        break;
      case Field::Month:
        month = *number;
        break;
      case Field::Day:
        day = *number;
        break;
      case Field::Hour24:
        hour = *number;
        break;
      case Field::Hour12:
        hour12 = *number;
        break;
      case Field::Minute:
        minute = *number;
        break;
      case Field::Second:
        second = *number;
        break;
      case Field::Designator:
      case Field::Literal:
        break;
    }
  }
  if (!text.empty()) return std::nullopt;
  // A 12-hour field overrides an `H` or `HH` one. The remainder turns 12 into 0 before the
  // afternoon is added: 12 AM is 0, 12 PM is 12, 3 PM is 15. Without `tt` the hour counts as
  // morning.
  if (hour12) {
    if (*hour12 < 1 || *hour12 > 12) return std::nullopt;
    hour = *hour12 % 12 + (afternoon ? 12 : 0);
  }
  return DateTime::FromParts(year, month, day, hour, minute, second);
}

}  // namespace engine
