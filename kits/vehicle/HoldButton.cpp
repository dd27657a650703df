#include "kits/vehicle/HoldButton.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"

namespace vehicle {

void HoldButton::OnPointerDown(const engine::PointerEvent&) {
  if (held_) return;
  held_ = true;
  if (auto* image = GetComponent<engine::Image>()) {
    releasedColor_ = image->color;
    image->color = {image->color.r * pressedShade, image->color.g * pressedShade,
                    image->color.b * pressedShade, image->color.a};
  }
}

void HoldButton::OnPointerUp(const engine::PointerEvent&) {
  Let();
}

void HoldButton::OnDisabled() {
  Let();
}

void HoldButton::Let() {
  if (!held_) return;
  held_ = false;
  if (auto* image = GetComponent<engine::Image>()) image->color = releasedColor_;
}

void HoldButton::Describe(nlohmann::json& out) const {
  out["held"] = held_;
}

}  // namespace vehicle
