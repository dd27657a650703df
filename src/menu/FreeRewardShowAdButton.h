#pragma once
// The free-reward offer's watch button: asks for the rewarded advertisement, then closes
// the offer at once, whatever the ad controller does.
#include "src/menu/ShowAdButton.h"

namespace Korvane::Menu {

class FreeRewardShowAdButton : public ShowAdButton {
 public:
  void ShowAd() override;
};

}  // namespace Korvane::Menu
