/*
 * Shows and hides the object's Image on two menu channels; a missing Image is reported at creation
 * and then tolerated by both handlers.
 */
#include "src/ui/Lock.h"

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "src/core/MenuUIEvents.h"

using Korvane::Menu::MenuUIEvents;

void Lock::OnCreated() {
  _image = GetComponent<engine::Image>();
  if (!_image)
    engine::Log::Warning("Lock on '" + Object().Path() +
                         "' has no Image on its object; add the lock picture");
  // Switches off the Image, not this component, so the lock can still hear the channel that shows
  // it.
  Disable();
}

void Lock::OnEnabled() {
  MenuUIEvents::OnChoosingCar.Subscribe(this, &Lock::Activate);
  MenuUIEvents::OnEndChoosingCar.Subscribe(this, &Lock::Disable);
}

void Lock::OnDisabled() {
  MenuUIEvents::OnChoosingCar.Unsubscribe(this, &Lock::Activate);
  MenuUIEvents::OnEndChoosingCar.Unsubscribe(this, &Lock::Disable);
}

void Lock::Activate() {
  if (_image) _image->SetEnabled(true);
}

void Lock::Disable() {
  if (_image) _image->SetEnabled(false);
}
