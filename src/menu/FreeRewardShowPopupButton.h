#pragma once
// Opens the free-reward offer. Shaped like a show button, without the interface.
#include "engine/Component.h"

namespace Korvane::Menu {

class FreeRewardShowPopupButton : public engine::Component {
 public:
  void ShowPopUp();
};

}  // namespace Korvane::Menu
