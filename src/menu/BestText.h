#pragma once
// A label shown while the shown car is owned (its text is authored in the scene).
#include "engine/Component.h"

namespace Korvane::Menu {

class BestText : public engine::Component {
 public:
  void OnCreated() override;
  void OnDestroyed() override;

  void Enable();
  void Disable();
};

}  // namespace Korvane::Menu
