#include "content/city/LevelHud.h"

#include "content/common/Ui.h"
#include "kits/vehicle/level/LevelManager.h"

namespace content {
namespace {

using vehicle::LevelManager;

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

void BindButton(engine::Button& button, LevelManager& manager, void (LevelManager::*operation)()) {
  button.AddClickListener([&manager, operation] { (manager.*operation)(); });
}

engine::SceneObject& AddEndPanel(engine::SceneObject& canvas, const std::string& name,
                                 const std::string& title, engine::Color titleColor) {
  engine::SceneObject& panel = AddPanel(canvas, name, Fill(), kBackdrop, "").Object();
  engine::SceneObject& dialog =
      AddPanel(panel, name + "Dialog", At({0.5f, 0.5f}, {0, 0}, {760, 420})).Object();
  AddLabel(dialog, name + "Title", At({0.5f, 1}, {0, -55}, {700, 70}), title, 48, titleColor);
  panel.SetActive(false);
  return dialog;
}

}  // namespace

LevelHud BuildLevelHud(engine::SceneObject& canvas, LevelManager& manager) {
  engine::SceneObject& hud = AddUiObject(canvas, "LevelHud", Fill());
  manager.clockLabel = &AddReadout(hud, "LevelClockPanel", "LevelClock",
                                   At({0.5f, 1}, {-70, -105}, {180, 88}), "TIME LEFT", "00:00");
  manager.hitCountLabels.push_back(
      &AddReadout(hud, "HitPanel", "HitCount", At({0.5f, 1}, {90, -105}, {120, 88}), "HITS", "0"));
  manager.parkingCountdownLabel = &AddLabel(
      hud, "ParkingCountdown", At({0.5f, 0.68f}, {0, 0}, {200, 140}), "", 110, colors::kGold);

  engine::SceneObject& finish = AddEndPanel(canvas, "FinishPanel", "PARKED!", colors::kGold);
  manager.finishPanel = finish.Parent();
  manager.currentTimeLabel = &AddReadout(finish, "FinishTimePanel", "CurrentTime",
                                         At({0.5f, 0.5f}, {-110, 30}, {200, 100}), "TIME LEFT", "");
  manager.hitCountLabels.push_back(&AddReadout(finish, "FinishHitPanel", "FinishHitCount",
                                               At({0.5f, 0.5f}, {110, 30}, {200, 100}), "HITS",
                                               "0"));
  BindButton(AddButton(finish, "FinishRetryButton", At({0.5f, 0}, {-240, 70}, {200, 70}), "RETRY"),
             manager, &LevelManager::Retry);
  BindButton(AddButton(finish, "ContinueButton", At({0.5f, 0}, {0, 70}, {220, 70}), "NEXT LEVEL",
                       colors::kAccept),
             manager, &LevelManager::Continue);
  BindButton(AddButton(finish, "FinishExitButton", At({0.5f, 0}, {240, 70}, {200, 70}), "GARAGE",
                       colors::kCancel),
             manager, &LevelManager::Exit);

  engine::SceneObject& failure =
      AddEndPanel(canvas, "FailurePanel", "LEVEL FAILED", colors::kCancel);
  manager.failurePanel = failure.Parent();
  manager.hitCountLabels.push_back(&AddReadout(failure, "FailureHitPanel", "FailureHitCount",
                                               At({0.5f, 0.5f}, {0, 30}, {200, 100}), "HITS", "0"));
  BindButton(AddButton(failure, "RetryButton", At({0.5f, 0}, {-130, 70}, {220, 70}), "RETRY",
                       colors::kAccept),
             manager, &LevelManager::Retry);
  BindButton(AddButton(failure, "ExitButton", At({0.5f, 0}, {130, 70}, {220, 70}), "GARAGE",
                       colors::kCancel),
             manager, &LevelManager::Exit);
  return {&hud, manager.finishPanel, manager.failurePanel};
}

}  // namespace content
