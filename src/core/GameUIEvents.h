/*
 * Four channels without a payload, in two pairs: a click that asks to leave or restart, and the
 * click that cancels it. Each Send method raises its own channel and does nothing else, so the
 * effect of a click lies entirely with the handlers attached.
 */
#pragma once
// The in-level pop-ups: leave and restart.
#include "src/core/Channel.h"

namespace Korvane::Game {

class GameUIEvents {
 public:
  GameUIEvents() = delete;

  // Inline, so every source file that includes this header uses the same channel object.
  static inline Channel<> OnLeaveButtonClicked{"GameUIEvents.OnLeaveButtonClicked"};
  static inline Channel<> OnCancelLeaveButtonClicked{"GameUIEvents.OnCancelLeaveButtonClicked"};
  static inline Channel<> OnRestartButtonClicked{"GameUIEvents.OnRestartButtonClicked"};
  static inline Channel<> OnCancelRestartButtonClicked{"GameUIEvents.OnCancelRestartButtonClicked"};

  static void SendLeaveButtonClicked() { OnLeaveButtonClicked.Send(); }
  static void SendCancelLeaveButtonClicked() { OnCancelLeaveButtonClicked.Send(); }
  static void SendRestartButtonClicked() { OnRestartButtonClicked.Send(); }
  static void SendCancelRestartButtonClicked() { OnCancelRestartButtonClicked.Send(); }
};

}  // namespace Korvane::Game
