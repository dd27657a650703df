#pragma once
// A picture drawn in its rectangle. Pictures are named styles the renderer knows (a
// rounded panel, a button, a gauge), not image files; the colour tints the style.
#include <string>

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  std::string picture;
  // The part of the picture drawn, from the left edge, 0..1 (outside values are clamped
  // when drawn).
  float fillAmount = 1;
  // Draw at the picture's own aspect, centred in the rectangle, instead of stretched.
  bool preserveAspect = false;
  // Shift of the picture inside its rectangle, in picture sizes; the picture repeats, so
  // a growing offset scrolls it endlessly.
  Vec2 textureOffset{0, 0};

  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
