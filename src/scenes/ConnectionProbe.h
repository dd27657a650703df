#pragma once
// Runs the connectivity probe when the start-up scene starts, and again on Retry (the
// retry pop-up's button). It sits on an object that stays active, so hiding the pop-up
// does not stop a probe; nothing waits for its outcome.
#include "engine/Component.h"

namespace Korvane::Scenes {

class ConnectionProbe : public engine::Component {
 public:
  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  // Starts a probe unless one is still running.
  void Retry();
  bool IsProbing() const { return _probing; }

 private:
  void ProbeEnded();

  bool _probing = false;
};

}  // namespace Korvane::Scenes
