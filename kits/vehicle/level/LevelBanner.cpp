/*
 * Shows the level's texts once, as soon as the manager has a level, and hides them again by time
 * or input. OnFrame keeps asking until the level is found or shownSeconds have passed; after that
 * nothing appears. The shown flags let it hide each part once instead of every frame.
 */
#include "kits/vehicle/level/LevelBanner.h"

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "kits/vehicle/DriverControls.h"
#include "kits/vehicle/level/LevelManager.h"
#include "kits/vehicle/level/ParkingLevel.h"

namespace vehicle {
namespace {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(engine::Label* label, bool shown) {
  if (label) label->Object().SetActive(shown);
}

}  // namespace

void LevelBanner::BeforeFirstFrame() {
  start_ = engine::Time::Now();
  ShowBanner(false);
  ShowHint(false);
}

void LevelBanner::ShowBanner(bool shown) {
  bannerShown_ = shown;
  Show(titleLabel, shown);
  Show(nameLabel, shown);
}

void LevelBanner::ShowHint(bool shown) {
  hintShown_ = shown;
  Show(controlsHint, shown);
}

void LevelBanner::OnFrame() {
  // The tolerance lets a clock a hair short of shownSeconds count as having reached it.
  const bool early = engine::Time::Now() - start_ < shownSeconds - engine::kGameTimeTolerance;
  if (!placed_ && early && manager_.Level()) {
    placed_ = true;
    // LevelIndex counts from 0, so index 0 reads "LEVEL 1" and is the one that gets the controls
    // hint.
    const int number = manager_.LevelIndex() + 1;
    if (titleLabel) titleLabel->text = "LEVEL " + std::to_string(number);
    if (nameLabel) nameLabel->text = manager_.Level()->title;
    ShowBanner(true);
    if (number == 1) {
      const auto* controls = Object().GetScene()->FindComponent<DriverControls>();
      // Without DriverControls the hint still shows, with its lines left as they were.
      if (controls) {
        const auto help = ControlsHelp(controls->Scheme());
        for (int line = 0; line < kControlsHelpLines; ++line)
          if (controlsLines[line]) controlsLines[line]->text = help[line];
      }
      ShowHint(true);
    }
  }
  if (bannerShown_ && !early) ShowBanner(false);
  const LevelManager::State state = manager_.GetState();
  const bool ended = state == LevelManager::State::Passed || state == LevelManager::State::Failed;
  // The end of the level hides the hint at once, but input counts only after shownSeconds, so an
  // early key press does not take it away unread.
  if (hintShown_ && (ended || (!early && PlayerActed()))) ShowHint(false);
}

// A press of any key, button or pointer, or a stick or trigger the driver moved.
bool LevelBanner::PlayerActed() const {
  if (engine::Input::AnyPressedThisFrame()) return true;
  const auto* controls = Object().GetScene()->FindComponent<DriverControls>();
  if (!controls) return false;
  const DriveInput& input = controls->LastInput();
  // A stick or trigger may not register as a press, so any value other than 0 counts.
  return input.throttle != 0 || input.steer != 0 || input.brake != 0 || input.handbrake;
}

}  // namespace vehicle
