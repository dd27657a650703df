#pragma once
// The shortfall pop-up: opens whenever the wallet refuses a charge.
#include "src/core/PopUp.h"

namespace Korvane::Menu {

class NotEnoughMoneyPopup : public PopUp {
 public:
  void BeforeFirstFrame() override;
  void OnDestroyed() override;
};

}  // namespace Korvane::Menu
