#pragma once
// The balance on the level's finish panel: the saved balance as the panel first shows,
// then, as every balance label does, each balance the wallet announces while the result
// screens pay out, so the player sees every payout arrive.
#include "src/menu/CurrencyText.h"

namespace Korvane::Game {

class ResultBalanceText : public Menu::CurrencyText {
 public:
  // The finish panel is hidden when the wallet announces the starting balance, so the
  // label reads it from the store when it is created with the panel's first showing.
  void OnCreated() override;
};

}  // namespace Korvane::Game
