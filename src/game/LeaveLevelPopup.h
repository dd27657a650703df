#pragma once
// The pop-up that asks whether to leave the level: opened by the pause button, closed by
// its cancel button. Authored active so that it subscribes; it hides itself before its
// first frame.
#include "src/core/PopUp.h"

namespace Korvane::Game {

class LeaveLevelPopup : public PopUp {
 public:
  void BeforeFirstFrame() override;
  void OnDestroyed() override;
};

}  // namespace Korvane::Game
