/*
 * Follows two separate conditions through menu events. The race-type events drive the inherited
 * show and hide calls, while the car-choice events only swap the picture and the interactable
 * flag. A click announces the race-type choice and then reports it to analytics.
 */
#include "src/menu/PlayButton.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/AnalyticsEvents.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

using Analytics::AnalyticsEvents;
using Analytics::SingleEventButtons;

void PlayButton::BeforeFirstFrame() {
  _image = GetComponent<engine::Image>();
  _button = GetComponent<engine::Button>();
  // A missing part costs only this warning, because every later use checks its pointer first.
  if (!_image || !_button)
    engine::Log::Warning("PlayButton on '" + Object().Path() +
                         "' needs an Image and a Button on its object to follow the car choice");
  // The authored picture must be saved before Disable can overwrite it, or Activate would have
  // nothing to restore.
  if (_image) _defaultSprite = _image->picture;
  MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Subscribe(this, &PlayButton::EnablePopUp);
  MenuUIEvents::OnTypeOfRaceButtonClicked.Subscribe(this, &PlayButton::DisablePopUp);
  MenuUIEvents::OnChoosingCar.Subscribe(this, &PlayButton::Disable);
  MenuUIEvents::OnEndChoosingCar.Subscribe(this, &PlayButton::Activate);
}

void PlayButton::OnDestroyed() {
  MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Unsubscribe(this, &PlayButton::EnablePopUp);
  MenuUIEvents::OnTypeOfRaceButtonClicked.Unsubscribe(this, &PlayButton::DisablePopUp);
  MenuUIEvents::OnChoosingCar.Unsubscribe(this, &PlayButton::Disable);
  MenuUIEvents::OnEndChoosingCar.Unsubscribe(this, &PlayButton::Activate);
}

void PlayButton::ShowTypeOfRace() {
  // This event also hides the button itself, through its own DisablePopUp subscription.
  MenuUIEvents::SendTypeOfRaceButtonClicked();
  AnalyticsEvents::SendSingleEventButtonClicked(SingleEventButtons::Drive);
}

void PlayButton::Activate() {
  if (_image) _image->picture = _defaultSprite;
  if (_button) _button->interactable = true;
}

void PlayButton::Disable() {
  if (_image) _image->picture = _disabledSprite;
  if (_button) _button->interactable = false;
}

}  // namespace Korvane::Menu
