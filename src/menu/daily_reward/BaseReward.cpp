/*
 * Turns a button press into a claim: GetReward sends the dollars, then stores the time and the new
 * streak in the preferences. DailyReward reads a stored time and streak when it is created, to
 * decide whether to offer a reward and for which day.
 */
#include "src/menu/daily_reward/BaseReward.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Assert.h"
#include "engine/Preferences.h"
#include "engine/services/Culture.h"
#include "engine/services/DeviceClock.h"
#include "engine/ui/Button.h"
#include "src/core/CurrencyEvents.h"

namespace Korvane::Menu::DailyReward {

void BaseReward::BeforeFirstFrame() {
  Initialize();
}

void BaseReward::OnDestroyed() {
  // The listener captures this component, so it must not outlive it; zero is the starting value,
  // meaning none was added.
  if (_button && _clickListener != 0) _button->RemoveClickListener(_clickListener);
}

void BaseReward::Initialize() {
  _button = GetComponent<engine::Button>();
  ENGINE_ASSERT(_button != nullptr, "a daily reward on '" + Object().Path() + "' needs a Button");
  if (_button) _clickListener = _button->AddClickListener([this] { GetReward(); });
}

void BaseReward::GetReward() {
  // Pays what `reward` holds at the moment of the press; for the take button, DailyReward has
  // copied in the current tile's amount.
  CurrencyEvents::SendDollarsAdded(reward);
  SetLastClaimTime(engine::DeviceClock::Now());
  SetNewStreak();
  DisableButton();
}

void BaseReward::SetLastClaimTime(std::optional<engine::DateTime> time) {
  if (!time) {
    engine::Preferences::DeleteKey(LastTimePrefName);
    return;
  }
  engine::Preferences::SetText(LastTimePrefName, engine::Format(*time, engine::Culture::Current()));
}

// The first claim turns 0 into 1, which at the next creation makes tile 0 Active and tile 1
// Current.
void BaseReward::SetNewStreak() {
  // A damaged store may hold any count; the next one stops at the largest instead of
  // wrapping round to a negative streak.
  const std::int32_t streak = engine::Preferences::GetInt(StreakPrefName, 0);
  engine::Preferences::SetInt(
      StreakPrefName, streak == std::numeric_limits<std::int32_t>::max() ? streak : streak + 1);
}

void BaseReward::DisableButton() {
  if (_button) _button->interactable = false;
}

void BaseReward::Describe(nlohmann::json& out) const {
  out["reward"] = reward;
}

}  // namespace Korvane::Menu::DailyReward
