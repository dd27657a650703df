#pragma once
// The level's buttons whose click only raises a channel that opens or closes a pop-up.
#include "engine/Component.h"
#include "src/core/PopUpButtons.h"

namespace Korvane::Game {

class PauseButton : public engine::Component, public IShowPopUpButton {
 public:
  void ShowPopUp() override;
};

class RestartButton : public engine::Component, public IShowPopUpButton {
 public:
  void ShowPopUp() override;
};

class LeaveCancelButton : public engine::Component, public IHidePopUpButton {
 public:
  void HidePopUp() override;
};

class RestartCancelButton : public engine::Component, public IHidePopUpButton {
 public:
  void HidePopUp() override;
};

}  // namespace Korvane::Game
