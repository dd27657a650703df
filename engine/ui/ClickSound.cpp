/*
 * Subscribes to the button on its object when created and unsubscribes when destroyed, because the
 * listener captures this component.
 */
#include "engine/ui/ClickSound.h"

#include "engine/graphics/AudioSource.h"
#include "engine/ui/Button.h"

namespace engine {

void ClickSound::OnCreated() {
  button_ = GetComponent<Button>();
  if (!button_) return;
  listener_ = button_->AddClickListener([this] {
    if (source) source->Play();
  });
}

void ClickSound::OnDestroyed() {
  if (button_) button_->RemoveClickListener(listener_);
}

}  // namespace engine
