#pragma once
// The main screen's bottom bar: hidden while the race-type window is open.
#include "src/core/PopUp.h"

namespace Korvane::Menu {

class Downbar : public PopUp {
 public:
  void BeforeFirstFrame() override;
  void OnDestroyed() override;
};

}  // namespace Korvane::Menu
