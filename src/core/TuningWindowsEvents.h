/*
 * One channel without a payload for each of five tuning windows: a listener learns which one
 * opened from the channel it hears, not from an argument. There is no signal for a window closing,
 * so a listener that tracks the current window has to replace it when the next activation arrives.
 */
#pragma once
// A tuning shop window became active; the shown car follows that shop's previews.
#include "src/core/Channel.h"

namespace Korvane::Menu {

class TuningWindowsEvents {
 public:
  TuningWindowsEvents() = delete;

  static inline Channel<> OnColorWindowActivated{"TuningWindowsEvents.OnColorWindowActivated"};
  static inline Channel<> OnNeonWindowActivated{"TuningWindowsEvents.OnNeonWindowActivated"};
  static inline Channel<> OnRimsWindowActivated{"TuningWindowsEvents.OnRimsWindowActivated"};
  static inline Channel<> OnGlassWindowActivated{"TuningWindowsEvents.OnGlassWindowActivated"};
  static inline Channel<> OnCollapseWindowActivated{
      "TuningWindowsEvents.OnCollapseWindowActivated"};

  static void SendOnColorWindowActivated() { OnColorWindowActivated.Send(); }
  static void SendOnNeonWindowActivated() { OnNeonWindowActivated.Send(); }
  static void SendOnRimsWindowActivated() { OnRimsWindowActivated.Send(); }
  static void SendOnGlassWindowActivated() { OnGlassWindowActivated.Send(); }
  static void SendOnCollapseWindowActivated() { OnCollapseWindowActivated.Send(); }
};

}  // namespace Korvane::Menu
