#include "app/render/FrameRenderer.h"

#include "app/render/AdOverlay.h"
#include "app/render/TransitionFade.h"
#include "app/render/UiPainter.h"
#include "app/render/WorldPainter.h"
#include "engine/Input.h"

namespace app::render {
namespace {

// The engine's screen size for the length of one drawing, then the one before it.
class ScreenSizeForDrawing {
 public:
  explicit ScreenSizeForDrawing(const Surface& surface) : before_(engine::Input::ScreenSize()) {
    engine::Input::SetScreenSize(
        {static_cast<float>(surface.Width()), static_cast<float>(surface.Height())});
  }
  ScreenSizeForDrawing(const ScreenSizeForDrawing&) = delete;
  ScreenSizeForDrawing& operator=(const ScreenSizeForDrawing&) = delete;
  ~ScreenSizeForDrawing() { engine::Input::SetScreenSize(before_); }

 private:
  engine::Vec2 before_;
};

}  // namespace

void FrameRenderer::Render(engine::Scene* scene, Surface& surface) {
  const ScreenSizeForDrawing screen(surface);
  if (scene) {
    DrawWorld(*scene, surface);
    DrawUi(*scene, surface, text_);
    DrawFade(surface, FadeAmount(*scene));
  } else {
    surface.Clear({0, 0, 0, 1});
  }
  if (const auto banner = BannerOnScreen(surface.Width(), surface.Height()))
    DrawBanner(surface, text_, *banner);
  if (const auto ad = AdOnScreen()) DrawAdOverlay(surface, text_, *ad);
}

}  // namespace app::render
