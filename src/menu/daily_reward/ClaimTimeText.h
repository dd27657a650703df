#pragma once
// Reading the stored claim time. It is written in the general date-and-time form of the
// device culture of the visit that claimed, so after the device language changed it may
// be in another culture's form than the current one.
#include <optional>
#include <string_view>

#include "engine/services/Culture.h"
#include "engine/services/DateTime.h"

namespace Korvane::Menu::DailyReward {

// The text as the current culture reads it. When that culture cannot read it, the other
// supported cultures' forms are tried, and only readings not later than `now` count; a
// text they read as two different dates (day and month swapped) gives the later one.
// Nothing when no form gives a time.
std::optional<engine::DateTime> ReadClaimTime(std::string_view text, const engine::Culture& current,
                                              const engine::DateTime& now);

}  // namespace Korvane::Menu::DailyReward
