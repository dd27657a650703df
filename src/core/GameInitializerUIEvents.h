/*
 * Two signals without a payload, one for each outcome. The sender picks the outcome by the method
 * it calls, and this class stores no result.
 */
#pragma once
// The outcome of the connectivity probe.
#include "src/core/Channel.h"

class GameInitializerUIEvents {
 public:
  GameInitializerUIEvents() = delete;

  static inline Korvane::Channel<> OnNoConnection{"GameInitializerUIEvents.OnNoConnection"};
  static inline Korvane::Channel<> OnHasConnection{"GameInitializerUIEvents.OnHasConnection"};

  static void SendNoConnection() { OnNoConnection.Send(); }
  static void SendHasConnection() { OnHasConnection.Send(); }
};
