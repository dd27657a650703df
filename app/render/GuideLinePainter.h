#pragma once
// The reversing guide lines of every shown GuideLines component (kits/vehicle), drawn as
// flat ribbons on the ground over what the world painter drew: the rear corners' paths
// in yellow, the marks across at 1, 2 and 3 metres red, yellow and green.
#include <glm/mat4x4.hpp>

#include "app/render/GlObjects.h"
#include "engine/Scene.h"

namespace app::render {

class GuideLinePainter {
 public:
  // Needs a current GL ES 3.0 context, which must outlive the painter.
  GuideLinePainter();

  // Into the bound framebuffer, testing the depth the world left in it.
  void Draw(const engine::Scene& scene, const glm::mat4& viewProjection);

 private:
  GlProgram program_;
  GlVertexArray layout_;
  GlBuffer vertices_;
};

}  // namespace app::render
