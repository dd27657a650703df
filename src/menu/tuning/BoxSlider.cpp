/*
 * Keeps a two-dimensional value and its handle in step, whether the change comes from a drag or
 * from SetValue, and then tells the listeners. Both paths store the value and move the handle
 * first, so a listener reads the new state.
 */
#include "src/menu/tuning/BoxSlider.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"

namespace Korvane::Menu {

void BoxSlider::OnDrag(const engine::PointerEvent& event) {
  const std::optional<engine::Vec2> local = _clickRect->ScreenToLocal(event.position);
  if (!local) return;
  const engine::Rect area = _clickRect->LocalRect();
  // An area without size would make the divisions below divide by zero.
  if (area.width <= 0 || area.height <= 0) return;
  // Dragging to x 250 over an area 200 wide pins the handle at 200 and the value at 1.
  const float x = std::clamp(local->x, 0.0f, area.width);
  const float y = std::clamp(local->y, 0.0f, area.height);
  _handleRect->anchoredPosition = {x, y};
  _value = {x / area.width, y / area.height};
  Notify();
}

void BoxSlider::SetValue(float x, float y) {
  _value = {x, y};
  const engine::Rect area = _clickRect->LocalRect();
  _handleRect->anchoredPosition = {area.width * x, area.height * y};
  Notify();
}

void BoxSlider::Notify() {
  // A copy: a listener may add another while the list is walked.
  const std::vector<std::function<void()>> listeners = OnValueChanged;
  for (const auto& listener : listeners) listener();
}

void BoxSlider::Describe(nlohmann::json& out) const {
  out["value"] = {_value.x, _value.y};
}

}  // namespace Korvane::Menu
