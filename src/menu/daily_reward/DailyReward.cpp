/*
 * Decides at creation whether the daily reward is shown, whether the streak survives and which
 * state each day's tile gets. Everything is worked out from the stored claim time and streak, with
 * the device clock as the measure. CheckStreak has to come before UpdateRewardsState, because a
 * reset streak changes the current tile and so the amount the take button pays.
 */
#include "src/menu/daily_reward/DailyReward.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/services/Culture.h"
#include "engine/services/DeviceClock.h"
#include "src/menu/daily_reward/ClaimTimeText.h"
#include "src/menu/daily_reward/Reward.h"

namespace Korvane::Menu::DailyReward {

// Authored active: it decides here, before its tiles are created, whether it stays shown.
void DailyReward::OnCreated() {
  // Reported here because GetLastClaimTime silently puts a substitute in place of an unreadable
  // time.
  if (const auto text = GetLastClaimTimePref(); text && !GetTime(*text)) {
    engine::Log::Warning("DailyReward: the last claim time \"" + *text +
                         "\" is in no supported date-and-time form; the reward is offered now "
                         "and the streak is kept");
  }
  CheckPopupState();
  CheckStreak();
  UpdateRewardsState();
}

void DailyReward::CheckPopupState() {
  Object().SetActive(!IsClaimed());
}

void DailyReward::CheckStreak() {
  // Tested before the claim time is read, so a negative count is replaced even when no claim is
  // stored.
  if (_currentStreak() < 0) {
    engine::Log::Warning("DailyReward: the stored streak " + std::to_string(_currentStreak()) +
                         " is negative; it starts again at day 1");
    _currentStreak(0);
  }
  const auto [lastClaim, present] = GetLastClaimTime();
  // With no stored claim there is no deadline to miss.
  if (!present) return;
  const engine::DateTime now = engine::DeviceClock::Now();
  // The streak is lost only after the deadline has passed; at that exact moment it still stands.
  if (lastClaim.AddDays(ClaimDeadlineDays) < now || _currentStreak() > MaxStreakDays)
    _currentStreak(0);
}

// The streak serves as the zero-based index of the day on offer. With a streak of 2, tiles 0 and 1
// become Active, tile 2 becomes Current and gives the take button its amount, and later tiles are
// Locked.
void DailyReward::UpdateRewardsState() {
  const std::int32_t streak = _currentStreak();
  for (std::size_t i = 0; i < _rewards.size(); ++i) {
    Reward& tile = *_rewards[i];
    const auto day = static_cast<std::int64_t>(i);
    if (day < streak) {
      tile.state = RewardState::Active;
    } else if (day == streak) {
      tile.state = RewardState::Current;
      if (_takeButton) _takeButton->reward = tile.reward;
    } else {
      tile.state = RewardState::Locked;
    }
  }
}

bool DailyReward::IsClaimed() const {
  const auto [lastClaim, present] = GetLastClaimTime();
  // The comparison is strict, so the reward is on offer again at the very moment the cooldown
  // ends.
  return present && lastClaim.AddDays(ClaimCooldownDays) > engine::DeviceClock::Now();
}

std::pair<engine::DateTime, bool> DailyReward::GetLastClaimTime() const {
  const std::optional<std::string> text = GetLastClaimTimePref();
  // The time is only a filler here; callers must check the flag before using it.
  if (!text) return {engine::DateTime::Max(), false};
  if (const auto time = GetTime(*text)) return {*time, true};
  // An unreadable time counts as a claim made exactly one cooldown ago: adding the cooldown gives
  // a moment no later than now, so IsClaimed answers false.
  return {engine::DeviceClock::Now().AddDays(-ClaimCooldownDays), true};
}

std::optional<std::string> DailyReward::GetLastClaimTimePref() const {
  std::string text = engine::Preferences::GetText(LastTimePrefName, "");
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<engine::DateTime> DailyReward::GetTime(std::string_view text) const {
  return ReadClaimTime(text, engine::Culture::Current(), engine::DeviceClock::Now());
}

void DailyReward::HidePopup() {
  Object().SetActive(false);
}

std::int32_t DailyReward::_currentStreak() const {
  return engine::Preferences::GetInt(StreakPrefName, 0);
}

void DailyReward::_currentStreak(std::int32_t value) {
  engine::Preferences::SetInt(StreakPrefName, value);
}

}  // namespace Korvane::Menu::DailyReward
