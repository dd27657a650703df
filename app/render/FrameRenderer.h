#pragma once
// Draws what the window shows at this moment, from the engine's state only: the 3D view
// of the active scene, its UI, the scene switch's fade and the advertisements on screen.
// The window and the scenario's screenshots draw through the same code.
#include "app/render/Surface.h"
#include "app/render/TextPainter.h"
#include "engine/Scene.h"

namespace app::render {

class FrameRenderer {
 public:
  // Throws FontMissing when the UI font cannot be found or opened.
  FrameRenderer() = default;

  // Lays everything out on the surface's size: while drawing, the engine's screen is
  // the surface, so rectangles and the camera's aspect match it. No scene draws black.
  void Render(engine::Scene* scene, Surface& surface);

 private:
  TextPainter text_;
};

}  // namespace app::render
