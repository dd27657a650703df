#pragma once
// The lock picture over the garage's shown car: shown while the car is not owned, hidden
// once an owned car is shown or the shown one is bought. It follows the garage's choosing
// mode only while enabled, and starts hidden.
#include "engine/Component.h"

namespace engine {
class Image;
}

class Lock : public engine::Component {
 public:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Activate();
  void Disable();

  engine::Image* _image = nullptr;
};
