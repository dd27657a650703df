/*
 * Draws the full-screen advertisement and the banner, and carries out the player's clicks on them.
 * The ads' state lives in the MediationManager and is asked for anew on each call; without a
 * manager nothing is on screen and clicks do nothing. AdCloseButton and BannerOnScreen work out
 * the boxes that window input tests presses against, so drawing has to use those same boxes for
 * clicks to land on what is seen.
 */
#include "app/render/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/render/PictureStyles.h"
#include "kits/ads/MediationManager.h"

namespace app::render {
namespace {

using engine::Color;

// Laid out like a canvas 720 units high, so it scales with the window as the UI does.
float Unit(int height) {
  // Only the height counts: a picture 1080 pixels high gives 1.5 pixels per unit, whatever its
  // width.
  return height / 720.0f;
}

std::string Countdown(const AdShown& ad) {
  if (ad.secondsLeft <= 0) return "Watched - close to go on";
  // Rounded up, so 4.2 seconds left reads "5 s" and the count never shows 0 while time remains.
  const int seconds = static_cast<int>(std::ceil(ad.secondsLeft));
  const std::string left = "Ends in " + std::to_string(seconds) + " s";
  return ad.type == adkit::AdType::Rewarded ? left + " - watch to the end for the reward" : left;
}

}  // namespace

std::optional<AdShown> AdOnScreen() {
  const adkit::MediationManager* manager = adkit::MediationManager::Existing();
  if (!manager) return std::nullopt;
  const auto type = manager->AdOnScreen();
  if (!type) return std::nullopt;
  return AdShown{*type, manager->SecondsLeft()};
}

// Rows run downwards from the top. In a 1280x720 picture the button spans 1096 to 1256 across and
// 24 to 88 down.
PixelBox AdCloseButton(int width, int height) {
  const float unit = Unit(height);
  const float right = width - 24 * unit, top = 24 * unit;
  return {right - 160 * unit, top, right, top + 64 * unit};
}

void DrawAdOverlay(Surface& surface, TextPainter& text, const AdShown& ad) {
  const float unit = Unit(surface.Height());
  const PixelBox whole{0, 0, static_cast<float>(surface.Width()),
                       static_cast<float>(surface.Height())};
  // Drawn first, as the texts and the button go on top of it.
  DrawPicture(surface, "", whole, whole, {0.08f, 0.06f, 0.14f, 0.97f});
  const engine::Vec2 center = whole.Center();
  // A row of text whose middle lies `offset` units below the picture's centre, or above it when
  // negative. At 720 high, line(-110, 50) spans rows 225 to 275.
  auto line = [&](float offset, float height) {
    return PixelBox{0, center.y + (offset - height / 2) * unit, whole.right,
                    center.y + (offset + height / 2) * unit};
  };
  const Color gold{1.0f, 0.8f, 0.2f, 1}, white{1, 1, 1, 1}, soft{0.75f, 0.75f, 0.85f, 1};
  const bool rewarded = ad.type == adkit::AdType::Rewarded;
  text.Draw(surface, "Advertisement", 36 * unit, engine::TextAlignment::Center, line(-110, 50),
            whole, soft);
  text.Draw(surface, rewarded ? "Rewarded ad" : "Interstitial ad", 64 * unit,
            engine::TextAlignment::Center, line(-30, 90), whole, gold);
  text.Draw(surface, Countdown(ad), 30 * unit, engine::TextAlignment::Center, line(60, 50), whole,
            white);
  const PixelBox close = AdCloseButton(surface.Width(), surface.Height());
  DrawPicture(surface, "button", close, whole, {0.75f, 0.25f, 0.25f, 1});
  text.Draw(surface, "Close", 28 * unit, engine::TextAlignment::Center, close, whole, white);
}

std::optional<PixelBox> BannerOnScreen(int width, int height) {
  adkit::MediationManager* manager = adkit::MediationManager::Existing();
  if (!manager) return std::nullopt;
  const adkit::BannerView& banner = manager->GetBannerView(adkit::BannerSize::Standard);
  if (!banner.IsShown()) return std::nullopt;
  // The standard banner is 320 x 50, centred at the top or the bottom edge.
  const float unit = Unit(height);
  const float left = width / 2.0f - 160 * unit;
  // Any position other than TopCenter counts as the bottom. In a 1280x720 picture that banner
  // spans 480 to 800 across and 670 to 720 down.
  const float top = banner.Position() == adkit::BannerPosition::TopCenter ? 0 : height - 50 * unit;
  return PixelBox{left, top, left + 320 * unit, top + 50 * unit};
}

void DrawBanner(Surface& surface, TextPainter& text, const PixelBox& place) {
  DrawPicture(surface, "", place, place, {0.96f, 0.96f, 0.92f, 1});
  text.Draw(surface, "Ad banner", 20 * Unit(surface.Height()), engine::TextAlignment::Center, place,
            place, {0.2f, 0.2f, 0.25f, 1});
}

void ClickBanner() {
  if (adkit::MediationManager* manager = adkit::MediationManager::Existing())
    manager->GetBannerView(adkit::BannerSize::Standard).Click();
}

void ClickAdOnScreen() {
  if (adkit::MediationManager* manager = adkit::MediationManager::Existing()) manager->Click();
}

void CloseAdOnScreen() {
  adkit::MediationManager* manager = adkit::MediationManager::Existing();
  if (!manager || !manager->AdOnScreen()) return;
  // SessionRecorder writes `ads finish` or `ads close` by this same test on the seconds left, so
  // the two must change together or a replay would end the ad differently.
  if (manager->SecondsLeft() <= 0) {
    manager->Finish();
  } else {
    manager->Close();
  }
}

}  // namespace app::render
