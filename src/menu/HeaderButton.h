#pragma once
// A tuning window's header button: leaves tuning for the main screen, or returns from a
// customisation tab to the customisation overview.
#include "engine/Component.h"

namespace Korvane::Menu {

class HeaderButton : public engine::Component {
 public:
  void SendTuningButtonCancelled();
  void ReturnToCustomize();
};

}  // namespace Korvane::Menu
