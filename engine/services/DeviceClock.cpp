/*
 * Keeps one process-wide clock state that Now() reads in one of two ways. Without an anchor the
 * time is the machine's local time plus a shift; with one it is the anchor's date plus the game
 * time elapsed since. The other calls switch between the two or move whichever is in force.
 */
#include "engine/services/DeviceClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace engine {
namespace {

struct Anchor {
  DateTime value;
  double gameTime = 0.0;
};

struct ClockState {
  std::function<double()> gameTime = [] { return 0.0; };
  std::optional<Anchor> anchor;  // present while the clock is set
  double shiftSeconds = 0.0;     // AddSeconds on the real clock
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

DateTime DeviceClock::RealNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  // Taken from the same reading as `seconds`, because a second reading could already lie in the
  // next second.
  const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  // A leap second (tm_sec 60) is folded into the 59th; the result stays a valid time.
  return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, std::min(local.tm_sec, 59),
                             static_cast<int>(millisecond))
      .value_or(DateTime::Max());
}

DateTime DeviceClock::Now() {
  const ClockState& state = State();
  if (!state.anchor) return RealNow().AddSeconds(state.shiftSeconds);
  // Anchored at 12:00:00 with game time 5, a game time of 12.5 gives 12:00:07.500.
  return state.anchor->value.AddSeconds(state.gameTime() - state.anchor->gameTime);
}

void DeviceClock::Set(const DateTime& value) {
  ClockState& state = State();
  state.anchor = Anchor{value, state.gameTime()};
  state.shiftSeconds = 0.0;
}

void DeviceClock::AddSeconds(double seconds) {
  ClockState& state = State();
  if (state.anchor) {
    // The anchor's game time stays as it is, so time already elapsed still counts on top.
    state.anchor->value = state.anchor->value.AddSeconds(seconds);
  } else {
    state.shiftSeconds += seconds;
  }
}

void DeviceClock::Reset() {
  ClockState& state = State();
  state.anchor.reset();
  state.shiftSeconds = 0.0;
}

bool DeviceClock::IsSet() {
  return State().anchor.has_value();
}

void DeviceClock::SetGameTimeSource(std::function<double()> source) {
  ClockState& state = State();
  // Must be read before the source is replaced, while the anchor and the source still belong
  // together.
  const DateTime now = Now();
  state.gameTime = source ? std::move(source) : [] { return 0.0; };
  // Re-anchors at the new source's reading; otherwise going from a source at 100 to one at 0 would
  // set the clock back 100 seconds.
  if (state.anchor) state.anchor = Anchor{now, state.gameTime()};
}

}  // namespace engine
