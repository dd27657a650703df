/*
 * Counts the pointers on the control, shading its image at the first press and restoring it when
 * the last one ends or the control is disabled.
 */
#include "kits/vehicle/HoldButton.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"

namespace vehicle {

void HoldButton::OnPointerDown(const engine::PointerEvent&) {
  // A second finger must not save the already shaded colour as the released one.
  if (presses_++ > 0) return;
  if (auto* image = GetComponent<engine::Image>()) {
    releasedColor_ = image->color;
    image->color = {image->color.r * pressedShade, image->color.g * pressedShade,
                    image->color.b * pressedShade, image->color.a};
  }
}

void HoldButton::OnPointerUp(const engine::PointerEvent&) {
  if (presses_ > 1)
    --presses_;
  else
    Let();
}

void HoldButton::OnDisabled() {
  Let();
}

void HoldButton::Let() {
  // With nothing pressed there may be no saved colour to restore, so a stray release leaves the
  // image alone.
  if (presses_ == 0) return;
  presses_ = 0;
  if (auto* image = GetComponent<engine::Image>()) image->color = releasedColor_;
}

void HoldButton::Describe(nlohmann::json& out) const {
  out["held"] = Held();
}

}  // namespace vehicle
