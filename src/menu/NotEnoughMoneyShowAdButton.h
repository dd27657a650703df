#pragma once
// The shortfall pop-up's offer: asks for a rewarded advertisement and closes the pop-up.
#include "src/menu/ShowAdButton.h"

namespace Korvane::Menu {

class NotEnoughMoneyShowAdButton : public ShowAdButton {
 public:
  void ShowAd() override;
};

}  // namespace Korvane::Menu
