#pragma once
// The pop-up that asks whether to restart the level: opened by the restart button, closed
// by its cancel button. Authored active so that it subscribes; it hides itself as soon as
// it is created.
#include "src/core/PopUp.h"

namespace Korvane::Game {

class RestartLevelPopup : public PopUp {
 public:
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace Korvane::Game
