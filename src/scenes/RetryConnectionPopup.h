#pragma once
// The pop-up that says the connectivity probe failed. Hidden when its scene starts, it
// opens on OnNoConnection and closes on OnHasConnection.
#include "src/core/PopUp.h"

namespace Korvane::Scenes {

class RetryConnectionPopup : public PopUp {
 public:
  void BeforeFirstFrame() override;
  void OnDestroyed() override;
};

}  // namespace Korvane::Scenes
