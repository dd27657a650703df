#pragma once
// The confirmation pop-up's accept button: tells the enabled shop to charge, and only
// when that purchase has run its course closes the pop-up.
#include "engine/Component.h"

namespace Korvane::Menu {

class ConfirmPurchaseButton : public engine::Component {
 public:
  void ConfirmPurchase();
};

}  // namespace Korvane::Menu
