#pragma once

#include <functional>

#include "engine/services/DateTime.h"

namespace engine {

// The device's current local date and time. By default the machine's real local clock; once
// set (by a test or a scenario) it runs on with the engine's game time instead, so headless
// runs are reproducible. Used on the main thread.
class DeviceClock {
 public:
  static DateTime Now();

  // From now on Now() = value + (game time now - game time at this call).
  static void Set(const DateTime& value);
  // Moves Now() by the given seconds, whether the clock is set or real.
  static void AddSeconds(double seconds);
  // Back to the real clock, without any shift.
  static void Reset();
  static bool IsSet();

  // Installed by the engine; returns the game time in seconds. The default returns 0, and so
  // does an empty function. Changing the source does not make a set clock jump.
  static void SetGameTimeSource(std::function<double()> source);

  // The machine's local time, ignoring Set and AddSeconds.
  static DateTime RealNow();
};

}  // namespace engine
