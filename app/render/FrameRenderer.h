#pragma once
// Draws what the window shows at this moment, from the engine's state only: the 3D view
// of the active scene, its UI, the scene switch's fade and the advertisements on screen.
// The window and the scenario's screenshots draw through the same code, with OpenGL ES
// 3.0: the window in its own context, screenshots in an off-screen one.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/render/GlObjects.h"
#include "app/render/PixelBox.h"
#include "app/render/Surface.h"
#include "app/render/TextPainter.h"
#include "app/render/UiLayer.h"
#include "app/render/WorldPainter.h"
#include "engine/Scene.h"

namespace app::render {

// Where the note goes on a surface of width × height pixels: a strip at the bottom
// centre, below every control of the game's screens.
PixelBox NoteBox(int width, int height);

class FrameRenderer {
 public:
  // Off-screen, in the process's headless context. Throws FontMissing when the UI font
  // cannot be found or opened, GlUnavailable when there is no GL ES 3.0 context.
  FrameRenderer();
  // In the context that is current now (a window's), which must outlive the renderer.
  struct InCurrentContext {};
  explicit FrameRenderer(InCurrentContext);

  // Lays everything out on the surface's size: while drawing, the engine's screen is
  // the surface, so rectangles and the camera's aspect match it. No scene draws black.
  // The picture is drawn off-screen and read back into the surface.
  void Render(engine::Scene* scene, Surface& surface);
  // The same into the current context's own framebuffer of width × height pixels, with
  // `note` (the frame rate) in NoteBox unless it is empty.
  void RenderToScreen(engine::Scene* scene, int width, int height, const std::string& note = "");

 private:
  struct Context {
    explicit Context(bool headless);
    bool headless;
  };
  void Draw(engine::Scene* scene, int width, int height, const std::string& note);
  // The off-screen framebuffer, remade when the size changes.
  void BindOffScreen(int width, int height);

  Context context_;
  TextPainter text_;
  WorldPainter world_;
  UiLayer layer_;
  GlFramebuffer offScreen_;
  GlRenderbuffer colour_, depth_;
  int offScreenWidth_ = 0, offScreenHeight_ = 0;
  std::vector<std::uint8_t> readBack_;        // kept between frames: a picture is megabytes
  std::optional<std::uint64_t> layerDigest_;  // what the layer's texture shows
};

}  // namespace app::render
