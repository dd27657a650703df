#include "content/city/LevelHud.h"

#include "content/common/Ui.h"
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

}  // namespace

LevelHud BuildLevelHud(engine::SceneObject& canvas, vehicle::LevelManager& manager) {
  // Below the banner at the top centre.
  engine::SceneObject& hud = AddUiObject(canvas, "LevelHud", Fill());
  manager.clockLabel = &AddReadout(hud, "LevelClockPanel", "LevelClock",
                                   At({0.5f, 1}, {-70, -105}, {180, 88}), "TIME LEFT", "00:00");
  manager.hitCountLabels.push_back(
      &AddReadout(hud, "HitPanel", "HitCount", At({0.5f, 1}, {90, -105}, {120, 88}), "HITS", "0"));
  manager.parkingCountdownLabel = &AddLabel(
      hud, "ParkingCountdown", At({0.5f, 0.68f}, {0, 0}, {200, 140}), "", 110, colors::kGold);

  // The summary sits above the result screens, which fill the middle of the panel.
  engine::SceneObject& finish = AddShade(canvas, "FinishPanel");
  engine::SceneObject& summary =
      AddUiObject(finish, "FinishSummary", At({0.5f, 1}, {0, -110}, {420, 88}));
  manager.currentTimeLabel = &AddReadout(summary, "FinishTimePanel", "CurrentTime",
                                         At({0.5f, 0.5f}, {-105, 0}, {200, 88}), "TIME LEFT", "");
  manager.hitCountLabels.push_back(&AddReadout(summary, "FinishHitPanel", "FinishHitCount",
                                               At({0.5f, 0.5f}, {105, 0}, {200, 88}), "HITS", "0"));
  manager.finishPanel = &finish;
  manager.failurePanel = &AddShade(canvas, "FailurePanel");
  return {&hud, manager.finishPanel, manager.failurePanel};
}

}  // namespace content
