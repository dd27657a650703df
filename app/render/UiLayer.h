#pragma once
// The flat layer over the 3D view: the UI, the scene fade and the ads, painted in memory
// by the picture-style and text painters onto a transparent picture, then laid over the
// frame as one texture. Painted layers hold colours already weighted by their coverage,
// so they go over the frame as "one plus (one minus alpha)".
#include "app/render/GlObjects.h"
#include "app/render/Surface.h"

namespace app::render {

class UiLayer {
 public:
  // Needs a current GL ES 3.0 context, which must outlive the layer.
  UiLayer();

  // A transparent picture of this size to paint on, kept between frames.
  Surface& Canvas(int width, int height);
  // Lays the canvas over the bound framebuffer's viewport; `repainted` when it has
  // changed since the last time, else the texture already holds it.
  void DrawOver(bool repainted);

 private:
  Surface canvas_{0, 0};
  GlTexture texture_;
  int textureWidth_ = 0, textureHeight_ = 0;
  GlProgram program_;
  GlVertexArray layout_;
};

}  // namespace app::render
