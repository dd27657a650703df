#include "content/city/LevelHud.h"

#include "content/common/Ui.h"
#include "kits/vehicle/level/BayFeedback.h"
#include "kits/vehicle/level/LevelBanner.h"
#include "kits/vehicle/level/LevelManager.h"

namespace content {
namespace {

constexpr engine::Color kBackdrop{0, 0, 0, 0.55f};
constexpr engine::Color kHudPanel{0.08f, 0.09f, 0.12f, 0.75f};

// A caption above a value label inside a small panel; returns the value label.
engine::Label& AddReadout(engine::SceneObject& parent, const std::string& panelName,
                          const std::string& labelName, const Place& place,
                          const std::string& caption, const std::string& value) {
  engine::SceneObject& panel = AddPanel(parent, panelName, place, kHudPanel).Object();
  AddLabel(panel, panelName + "Caption", At({0.5f, 1}, {0, -16}, {place.size.x, 24}), caption, 18,
           colors::kGold);
  return AddLabel(panel, labelName, At({0.5f, 0}, {0, place.size.y / 2 - 12}, {place.size.x, 44}),
                  value, 36);
}

engine::SceneObject& AddShade(engine::SceneObject& canvas, const std::string& name) {
  engine::SceneObject& panel = AddPanel(canvas, name, Fill(), kBackdrop, "").Object();
  panel.SetActive(false);
  return panel;
}

// The clock and hit readouts while driving, below the banner at the top centre. The
// finish summary shows its own in the same places, so they cover the driving ones that
// stay under the shade instead of showing both, a little apart.
const Place kClockPlace = At({0.5f, 1}, {-70, -105}, {180, 88});
const Place kHitsPlace = At({0.5f, 1}, {90, -105}, {120, 88});

// The level's banner in the middle of the screen, above the car in the chase view; the
// controls at the bottom, between the on-screen controls of both corners.
void BuildBanner(engine::SceneObject& hud, vehicle::LevelManager& manager) {
  auto& banner = hud.AddComponent<vehicle::LevelBanner>(manager);
  banner.titleLabel =
      &AddLabel(hud, "LevelTitle", At({0.5f, 0.5f}, {0, 150}, {600, 90}), "", 76, colors::kGold);
  banner.nameLabel = &AddLabel(hud, "LevelName", At({0.5f, 0.5f}, {0, 80}, {700, 56}), "", 42);
  engine::SceneObject& hint =
      AddPanel(hud, "ControlsHint", At({0.5f, 0}, {0, 125}, {620, 200}), kHudPanel).Object();
  hint.GetComponent<engine::Image>()->raycastTarget = false;
  banner.controlsHint = &hint;
  for (int line = 0; line < vehicle::kControlsHelpLines; ++line)
    banner.controlsLines[line] =
        &AddLabel(hint, "ControlsHintLine" + std::to_string(line + 1),
                  At({0.5f, 1}, {0, -32 - 45.0f * line}, {600, 40}), "", 21);
}

}  // namespace

LevelHud BuildLevelHud(engine::SceneObject& canvas, vehicle::LevelManager& manager) {
  engine::SceneObject& hud = AddUiObject(canvas, "LevelHud", Fill());
  manager.clockLabel =
      &AddReadout(hud, "LevelClockPanel", "LevelClock", kClockPlace, "TIME LEFT", "00:00");
  manager.hitCountLabels.push_back(
      &AddReadout(hud, "HitPanel", "HitCount", kHitsPlace, "HITS", "0"));
  manager.parkingCountdownLabel = &AddLabel(
      hud, "ParkingCountdown", At({0.5f, 0.68f}, {0, 0}, {200, 140}), "", 110, colors::kGold);

  BuildBanner(hud, manager);
  // Where the countdown shows, which it never shows at the same time.
  auto& feedback = manager.Object().AddComponent<vehicle::BayFeedback>(manager);
  feedback.hintLabel =
      &AddLabel(hud, "ParkingHint", At({0.5f, 0.68f}, {0, 40}, {600, 70}), "", 52, colors::kGold);
  feedback.hintLabel->Object().SetActive(false);

  // The summary sits above the result screens, which fill the middle of the panel.
  engine::SceneObject& finish = AddShade(canvas, "FinishPanel");
  engine::SceneObject& summary = AddUiObject(finish, "FinishSummary", Fill());
  manager.currentTimeLabel =
      &AddReadout(summary, "FinishTimePanel", "CurrentTime", kClockPlace, "TIME LEFT", "");
  manager.hitCountLabels.push_back(
      &AddReadout(summary, "FinishHitPanel", "FinishHitCount", kHitsPlace, "HITS", "0"));
  manager.finishPanel = &finish;
  manager.failurePanel = &AddShade(canvas, "FailurePanel");
  return {&hud, manager.finishPanel, manager.failurePanel};
}

}  // namespace content
