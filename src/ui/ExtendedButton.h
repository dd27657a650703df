#pragma once
// A button that can switch itself off on its first click, for presses that must not
// count twice (a payout, a purchase). Nothing makes it interactable again.
#include "engine/ui/Button.h"

namespace Korvane {

class ExtendedButton : public engine::Button {
 public:
  bool DisableOnClick = false;

  void OnEnabled() override;
  void Disable();
};

}  // namespace Korvane
