#pragma once
// The shortfall pop-up's close button.
#include "engine/Component.h"
#include "src/core/PopUpButtons.h"

namespace Korvane::Menu {

class NotEnoughMoneyCancelButton : public engine::Component, public IHidePopUpButton {
 public:
  void HidePopUp() override;
};

}  // namespace Korvane::Menu
