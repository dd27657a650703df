#pragma once
// A soft dark patch on the ground under its object, which the front-end draws while the
// caster is active and enabled: the shadow of a car under the sun.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class ShadowCaster : public Component {
 public:
  Vec2 size{2.3f, 4.8f};   // width (local x) and length (local z) on the ground, metres
  float darkness = 0.45f;  // the shadow's opacity at its middle; it fades to its rim
  // The ground lies this far below the lowest wheel among the object's mesh renderers (a
  // car's wheel radius), so the shadow follows the wheels onto a raised floor. An object
  // without wheels casts onto the ground plane.
  float belowWheels = 0;

  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
