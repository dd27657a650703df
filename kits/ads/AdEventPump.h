#pragma once
// Delivers the mediation manager's queued events on the main thread, once per frame.
// Every scene that shows ads carries one.
#include "engine/Component.h"

namespace adkit {

class AdEventPump : public engine::Component {
 public:
  void OnFrame() override;
};

}  // namespace adkit
