/*
 * Composes a frame in two parts: the 3D world, painted each time, and a flat layer with UI, fade,
 * banner, ad and note, repainted only when a digest of its contents changes. Render and
 * RenderToScreen differ just in the framebuffer they bind before the shared Draw; Render then
 * reads the pixels back into the surface. The GL context has to be current before the GL members
 * are built, and it must be current again for each drawing.
 */
#include "app/render/FrameRenderer.h"

#include <vector>

#include "app/render/AdOverlay.h"
#include "app/render/GlContext.h"
#include "app/render/Shapes.h"
#include "app/render/TransitionFade.h"
#include "app/render/UiPainter.h"
#include "engine/Input.h"

namespace app::render {
namespace {

// The engine's screen size for the length of one drawing, then the one before it.
class ScreenSizeForDrawing {
 public:
  // Being tied to scope, the old size comes back even when the drawing throws.
  ScreenSizeForDrawing(int width, int height) : before_(engine::Input::ScreenSize()) {
    engine::Input::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
  }
  ScreenSizeForDrawing(const ScreenSizeForDrawing&) = delete;
  ScreenSizeForDrawing& operator=(const ScreenSizeForDrawing&) = delete;
  ~ScreenSizeForDrawing() { engine::Input::SetScreenSize(before_); }

 private:
  engine::Vec2 before_;
};

GlRenderbuffer Storage(GLenum format, int width, int height) {
  GLuint name = 0;
  glGenRenderbuffers(1, &name);
  glBindRenderbuffer(GL_RENDERBUFFER, name);
  glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  return GlRenderbuffer(name);
}

// A line of white text on a dark strip, over everything.
void DrawNote(Surface& canvas, TextPainter& text, const std::string& note) {
  const PixelBox box = NoteBox(canvas.Width(), canvas.Height());
  const PixelBox whole{0, 0, static_cast<float>(canvas.Width()),
                       static_cast<float>(canvas.Height())};
  FillRoundedBox(canvas, box, whole, {0, 0, 0, 0.6f}, box.Height() / 3);
  text.Draw(canvas, note, box.Height() * 0.85f, engine::TextAlignment::Center, box, whole,
            {1, 1, 1, 1});
}

}  // namespace

// The strip under the controls of the bottom edge: the lowest of them (the garage's tabs)
// stand 15 units of the 720-unit reference screen above it, and the UI scales with the
// screen's height, so the strip does too.
PixelBox NoteBox(int width, int height) {
  // At a height of 1080 the unit is 1.5 pixels, so the strip is 330 wide and 21 high.
  const float unit = static_cast<float>(height) / 720;
  const float middle = static_cast<float>(width) / 2, bottom = static_cast<float>(height);
  return {middle - 110 * unit, bottom - 14 * unit, middle + 110 * unit, bottom};
}

// context_ is the first member, so this runs before the members that create GL objects. Moving it
// down the class would leave them without a context.
FrameRenderer::Context::Context(bool headless) : headless(headless) {
  if (headless) MakeHeadlessContextCurrent();
}

FrameRenderer::FrameRenderer() : context_(true) {}
FrameRenderer::FrameRenderer(InCurrentContext) : context_(false) {}

void FrameRenderer::Draw(engine::Scene* scene, int width, int height, const std::string& note) {
  const ScreenSizeForDrawing screen(width, height);
  glViewport(0, 0, width, height);
  if (!scene) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    world_.Draw(*scene, width, height);
  }
  // The flat layer is painted again only when what it shows has changed: most frames
  // of a menu or of driving show the same UI as the frame before.
  const float fade = scene ? FadeAmount(*scene) : 0;
  const auto banner = BannerOnScreen(width, height);
  const auto ad = AdOnScreen();
  Digest digest;
  // Whatever is painted into the layer below must also be fed in here, or a change to it would
  // leave the old picture on screen. A running ad countdown alters the digest and so forces a
  // repaint.
  digest.Add(width).Add(height).Add(fade).Add(note);
  if (scene) digest.Add(UiFingerprint(*scene, static_cast<float>(height)));
  if (banner) digest.Add(banner->left).Add(banner->top).Add(banner->right).Add(banner->bottom);
  if (ad) digest.Add(ad->type).Add(ad->secondsLeft);
  const bool changed = !layerDigest_ || *layerDigest_ != digest.Value();
  if (changed) {
    Surface& canvas = layer_.Canvas(width, height);
    if (scene) {
      // Painted from back to front: the fade darkens the UI but not the banner, the ad or the
      // note.
      DrawUi(*scene, canvas, text_);
      DrawFade(canvas, fade);
    }
    if (banner) DrawBanner(canvas, text_, *banner);
    if (ad) DrawAdOverlay(canvas, text_, *ad);
    if (!note.empty()) DrawNote(canvas, text_, note);
    // Stored last, so a painting that throws is not recorded as shown.
    layerDigest_ = digest.Value();
  }
  // The layer is drawn over the world in each frame; the flag tells it whether the canvas was
  // repainted.
  layer_.DrawOver(changed);
}

void FrameRenderer::BindOffScreen(int width, int height) {
  if (!offScreen_.Get() || width != offScreenWidth_ || height != offScreenHeight_) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    // Assigning swaps the names, so the previous framebuffer is deleted along with the temporary.
    // The two renderbuffers are replaced the same way.
    offScreen_ = GlFramebuffer(name);
    colour_ = Storage(GL_RGBA8, width, height);
    depth_ = Storage(GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, offScreen_.Get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_.Get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Get());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw GlUnavailable("the driver cannot draw into an off-screen picture of " +
                          std::to_string(width) + " x " + std::to_string(height));
    offScreenWidth_ = width;
    offScreenHeight_ = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, offScreen_.Get());
}

void FrameRenderer::Render(engine::Scene* scene, Surface& surface) {
  const int width = surface.Width(), height = surface.Height();
  if (width <= 0 || height <= 0) return;
  // Another context may have become current since the constructor ran, and the GL names held here
  // mean nothing in it.
  if (context_.headless) MakeHeadlessContextCurrent();
  BindOffScreen(width, height);
  Draw(scene, width, height, "");
  // Four bytes a pixel: 1280 x 720 takes 3,686,400 bytes.
  readBack_.resize(static_cast<std::size_t>(width) * height * 4);
  // RGBA rows are multiples of four bytes, so this alignment adds no padding and the rows lie end
  // to end.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, readBack_.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // glReadPixels delivers the bottom row first, while the surface counts from the top.
  surface.AssignBottomUp(readBack_.data());
}

void FrameRenderer::RenderToScreen(engine::Scene* scene, int width, int height,
                                   const std::string& note) {
  if (width <= 0 || height <= 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Draw(scene, width, height, note);
}

}  // namespace app::render
