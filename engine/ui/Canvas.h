#pragma once
// The root of a UI tree. Its descendants are laid out in reference units: the canvas
// scales them to the screen by matching heights, so a layout keeps its proportions and
// its vertical extent on any screen, and wider screens show more room left and right.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  // Canvases with a higher order draw above (and take the pointer before) lower ones.
  int sortOrder = 0;

  // Screen pixels per reference unit: screen height / reference height.
  float ScaleFactor() const;
  // The canvas in reference units: the reference height and the screen's aspect.
  Vec2 SizeInUnits() const;

  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
