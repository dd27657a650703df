#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/DateTime.h"

namespace engine {

// Text forms of a DateTime described by a pattern. Tokens: `yyyy` four-digit year; `M`, `d`,
// `H` (0-23), `h` (1-12) without padding; `MM`, `dd`, `HH`, `hh`, `mm`, `ss` padded to two
// digits; `tt` the designator AM or PM. Every other character stands for itself.
std::string FormatWithPattern(const DateTime& value, std::string_view pattern);

// Reads exactly the whole text by the pattern: literals must match, a padded field takes
// exactly two digits (the year four), an unpadded one one or two. Nothing on any mismatch
// or out-of-range field.
std::optional<DateTime> ParseWithPattern(std::string_view text, std::string_view pattern);

}  // namespace engine
