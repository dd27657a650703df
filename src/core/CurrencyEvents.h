/*
 * Static channels that carry dollar amounts and plain signals between the wallet and the code
 * around it. Each Send method passes its argument unchanged to one channel, so no balance is kept,
 * checked or clamped here. The finished-level statistics pay out their total through
 * SendDollarsAdded.
 */
#pragma once
// The wallet's requests and answers.
#include "src/core/Channel.h"

namespace Korvane::Menu {

class CurrencyEvents {
 public:
  CurrencyEvents() = delete;

  static inline Channel<int> OnDollarsChanged{"CurrencyEvents.OnDollarsChanged"};
  static inline Channel<int> OnDollarsAdded{"CurrencyEvents.OnDollarsAdded"};
  static inline Channel<int> OnDollarsRemoved{"CurrencyEvents.OnDollarsRemoved"};
  static inline Channel<> OnDollarsDeficient{"CurrencyEvents.OnDollarsDeficient"};
  static inline Channel<> OnDollarsSuccesfull{"CurrencyEvents.OnDollarsSuccesfull"};

  static void SendDollarsChanged(int balance) { OnDollarsChanged.Send(balance); }
  static void SendDollarsAdded(int dollars) { OnDollarsAdded.Send(dollars); }
  static void SendDollarsRemoved(int price) { OnDollarsRemoved.Send(price); }
  static void SendDollarsDeficient() { OnDollarsDeficient.Send(); }
  static void SendDollarsSuccesfull() { OnDollarsSuccesfull.Send(); }
};

}  // namespace Korvane::Menu
