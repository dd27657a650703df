/*
 * Finds the topmost thing under a press, full-screen ad first, then banner, then game, and passes
 * a completed press to the ad code.
 */
#include "app/web/PressTarget.h"

#include "app/render/AdOverlay.h"

namespace app {

PressTarget PressTargetAt(engine::Vec2 at, engine::Vec2 pictureSize) {
  const int width = static_cast<int>(pictureSize.x), height = static_cast<int>(pictureSize.y);
  // The overlays work in the picture's rows, which run downwards.
  const engine::Vec2 point{at.x, pictureSize.y - at.y};
  // Right and bottom edges lie outside: a box from 10 to 20 takes 10 but not 20.
  const auto inside = [point](const render::PixelBox& box) {
    return point.x >= box.left && point.x < box.right && point.y >= box.top && point.y < box.bottom;
  };
  // While a full ad is up, no press gets through to the banner or the game.
  if (render::AdOnScreen())
    return inside(render::AdCloseButton(width, height)) ? PressTarget::AdClose
                                                        : PressTarget::AdCover;
  if (const auto banner = render::BannerOnScreen(width, height); banner && inside(*banner))
    return PressTarget::Banner;
  return PressTarget::Game;
}

// Game matches none of these, so it does nothing.
void ReleaseOver(PressTarget target) {
  if (target == PressTarget::AdClose) render::CloseAdOnScreen();
  if (target == PressTarget::AdCover) render::ClickAdOnScreen();
  if (target == PressTarget::Banner) render::ClickBanner();
}

}  // namespace app
