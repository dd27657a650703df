/*
 * Sends the camera to a tuning station on a click, and appears or disappears with the menu's
 * state. The race-type events drive the inherited show and hide calls; the car-choice events run
 * Disable and Activate. Hiding leaves the subscriptions in place, so a later event can bring the
 * button back.
 */
#include "src/menu/TuningButton.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/AnalyticsEvents.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

using Analytics::AnalyticsEvents;
using Analytics::SingleEventButtons;

void TuningButton::OnCreated() {
  _image = GetComponent<engine::Image>();
  _button = GetComponent<engine::Button>();
  if (!_image || !_button)
    engine::Log::Warning("TuningButton on '" + Object().Path() +
                         "' needs an Image and a Button on its object to follow the car choice");
  // Saved before BeforeFirstFrame subscribes Disable, which replaces the picture; Activate needs
  // the authored one.
  if (_image) _originalSprite = _image->picture;
}

void TuningButton::BeforeFirstFrame() {
  MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Subscribe(this, &TuningButton::EnablePopUp);
  MenuUIEvents::OnTypeOfRaceButtonClicked.Subscribe(this, &TuningButton::DisablePopUp);
  MenuUIEvents::OnChoosingCar.Subscribe(this, &TuningButton::Disable);
  MenuUIEvents::OnEndChoosingCar.Subscribe(this, &TuningButton::Activate);
}

void TuningButton::OnDestroyed() {
  MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Unsubscribe(this, &TuningButton::EnablePopUp);
  MenuUIEvents::OnTypeOfRaceButtonClicked.Unsubscribe(this, &TuningButton::DisablePopUp);
  MenuUIEvents::OnChoosingCar.Unsubscribe(this, &TuningButton::Disable);
  MenuUIEvents::OnEndChoosingCar.Unsubscribe(this, &TuningButton::Activate);
}

void TuningButton::SendCustomisationButtonClicked() {
  MenuUIEvents::SendCameraMove(CamerasEnum::Customize);
  AnalyticsEvents::SendSingleEventButtonClicked(SingleEventButtons::Customization);
  // The lock stays until something sends the unlock, as HeaderButton does on the way back to the
  // main station.
  MenuUIEvents::SendCameraLockedToMove();
}

void TuningButton::SendUpgradeButtonClicked() {
  MenuUIEvents::SendCameraMove(CamerasEnum::Upgrade);
  AnalyticsEvents::SendSingleEventButtonClicked(SingleEventButtons::Upgrade);
  MenuUIEvents::SendCameraLockedToMove();
}

// Locks the camera without choosing a station or reporting to analytics.
void TuningButton::OnTuningButtonsClicked() {
  MenuUIEvents::SendCameraLockedToMove();
}

// Reverses all three changes Disable makes: picture, interactable flag and active state.
void TuningButton::Activate() {
  if (_image) _image->picture = _originalSprite;
  if (_button) _button->interactable = true;
  Object().SetActive(true);
}

// Goes further than PlayButton, which stays in place greyed out: here the whole object is switched
// off as well.
void TuningButton::Disable() {
  if (_image) _image->picture = _disabledSprite;
  if (_button) _button->interactable = false;
  Object().SetActive(false);
}

}  // namespace Korvane::Menu
