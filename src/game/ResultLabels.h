#pragma once
// The numbers the result panels read back from the vehicle kit's labels: a hit count
// written as a plain integer and a clock written as "MM:SS".
#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvane::Game {

// A whole number, with surrounding spaces allowed; nothing when the text holds anything
// else or a number beyond 32 bits.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// Dollars as the result screens pay them: a sum that would leave 32 bits stops at the
// nearest end instead of wrapping.
std::int32_t ClampDollars(std::int64_t dollars);

}  // namespace Korvane::Game
