#pragma once
// Buttons whose click only raises a "show" or "hide" channel; the panel listening to it
// opens or closes itself. The click is bound to the operation in the scene.
namespace Korvane {

class IShowPopUpButton {
 public:
  virtual ~IShowPopUpButton() = default;
  virtual void ShowPopUp() = 0;
};

class IHidePopUpButton {
 public:
  virtual ~IHidePopUpButton() = default;
  virtual void HidePopUp() = 0;
};

}  // namespace Korvane
