#pragma once
// The ad kit's advertisements as the window shows them: an interstitial or rewarded ad as
// a full-screen cover naming its kind, the seconds until it has been watched, and a close
// button; the banner as a strip at its place on the screen.
#include <optional>

#include "app/render/PixelBox.h"
#include "app/render/Surface.h"
#include "app/render/TextPainter.h"
#include "kits/ads/AdTypes.h"

namespace app::render {

struct AdShown {
  adkit::AdType type;
  float secondsLeft;
};

// The kit's ad on screen, if there is one.
std::optional<AdShown> AdOnScreen();

// Where the close button is on a surface of this size (y downwards).
PixelBox AdCloseButton(int width, int height);

void DrawAdOverlay(Surface& surface, TextPainter& text, const AdShown& ad);

// The banner's place on a surface of this size (y downwards), while it is on screen.
std::optional<PixelBox> BannerOnScreen(int width, int height);

void DrawBanner(Surface& surface, TextPainter& text, const PixelBox& place);

// The player taps the banner.
void ClickBanner();

// The player taps the ad itself.
void ClickAdOnScreen();

// The player's close: an ad whose countdown has run out was watched to the end (a
// rewarded ad pays), one closed earlier earns nothing.
void CloseAdOnScreen();

}  // namespace app::render
