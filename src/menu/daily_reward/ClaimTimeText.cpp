#include "src/menu/daily_reward/ClaimTimeText.h"

namespace Korvane::Menu::DailyReward {

std::optional<engine::DateTime> ReadClaimTime(std::string_view text, const engine::Culture& current,
                                              const engine::DateTime& now) {
  if (auto own = engine::TryParse(text, current)) return own;

  // Among the supported forms only the month-first invariant one and the day-first
  // British and French ones read each other's texts, as dates with day and month
  // swapped; every other form reads texts no other form can. Of two such readings the
  // later one never loses a streak that is still alive and never offers a claim before
  // its time. A reading in the future cannot be the last claim.
  std::optional<engine::DateTime> best;
  for (const engine::Culture& culture : engine::Culture::All()) {
    if (culture.Pattern() == current.Pattern()) continue;
    const std::optional<engine::DateTime> reading = engine::TryParse(text, culture);
    if (reading && *reading <= now && (!best || *reading > *best)) best = reading;
  }
  return best;
}

}  // namespace Korvane::Menu::DailyReward
