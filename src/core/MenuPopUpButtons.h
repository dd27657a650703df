#pragma once
// The garage's buttons whose click only raises a channel that closes or opens a pop-up.
#include "engine/Component.h"
#include "src/core/PopUpButtons.h"

namespace Korvane::Menu {

class ConfrimPurchaseCancelButton : public engine::Component, public IHidePopUpButton {
 public:
  void HidePopUp() override;
};

class NotEnoughMoneyCancelButton : public engine::Component, public IHidePopUpButton {
 public:
  void HidePopUp() override;
};

class FreeRewardCancelButton : public engine::Component, public IHidePopUpButton {
 public:
  void HidePopUp() override;
};

// Same shape as an IShowPopUpButton, without the interface.
class FreeRewardShowPopupButton : public engine::Component {
 public:
  void ShowPopUp();
};

}  // namespace Korvane::Menu
