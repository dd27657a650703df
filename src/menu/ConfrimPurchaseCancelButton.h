#pragma once
// The confirmation pop-up's cancel button: closes the pop-up and tells no shop.
#include "engine/Component.h"
#include "src/core/PopUpButtons.h"

namespace Korvane::Menu {

class ConfrimPurchaseCancelButton : public engine::Component, public IHidePopUpButton {
 public:
  void HidePopUp() override;
};

}  // namespace Korvane::Menu
