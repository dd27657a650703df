/*
 * Reads whole numbers from label text without throwing, and narrows 64-bit sums to 32 bits.
 */
#include "src/game/ResultLabels.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Korvane::Game {

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  // from_chars accepts a minus but no plus, so " +3 " is parsed as "3".
  if (text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects "2x", which parses as 2 but stops early; 3000000000 fails with a range
  // error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::int32_t ClampDollars(std::int64_t dollars) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      dollars, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Korvane::Game
