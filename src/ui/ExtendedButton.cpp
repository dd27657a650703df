#include "src/ui/ExtendedButton.h"

namespace Korvane {

void ExtendedButton::OnEnabled() {
  // Every enabling adds the listener again; disabling twice is the same as once.
  if (DisableOnClick) AddClickListener([this] { Disable(); });
}

void ExtendedButton::Disable() {
  interactable = false;
}

}  // namespace Korvane
