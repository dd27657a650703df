#pragma once
// Something the UI draws in its object's rectangle, and what the pointer cast hits. A
// bare Graphic draws nothing and still takes the pointer: an invisible blocker.
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color color;
  // Whether the pointer cast can hit this graphic.
  bool raycastTarget = true;

  // The rectangle on the same object; a graphic without one is neither drawn nor hit.
  RectTransform* Rect() const;

  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
