#pragma once
// The free-reward offer's cancel button; the offer closes itself on the channel.
#include "engine/Component.h"
#include "src/core/PopUpButtons.h"

namespace Korvane::Menu {

class FreeRewardCancelButton : public engine::Component, public IHidePopUpButton {
 public:
  void HidePopUp() override;
};

}  // namespace Korvane::Menu
