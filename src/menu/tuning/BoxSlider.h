#pragma once
// A two-dimensional slider: dragging over the click area sets x and y, each 0..1 across
// the area's width and height. The click area's pivot is its lower-left corner and the
// handle, its child, is anchored there, so the handle's position is the value in units.
#include <functional>
#include <vector>

#include "engine/Transform.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class RectTransform;
}

namespace Korvane::Menu {

class BoxSlider : public engine::PointerHandler {
 public:
  BoxSlider(engine::RectTransform& clickRect, engine::RectTransform& handleRect)
      : _clickRect(&clickRect), _handleRect(&handleRect) {}

  // Drags only: a press or a tap without movement changes nothing.
  void OnDrag(const engine::PointerEvent& event) override;

  engine::Vec2 GetValue() const { return _value; }
  // Not clamped; always notifies.
  void SetValue(float x, float y);

  // Raised after every drag step and every SetValue.
  std::vector<std::function<void()>> OnValueChanged;

  void Describe(nlohmann::json& out) const override;

 private:
  void Notify();

  engine::RectTransform* _clickRect;
  engine::RectTransform* _handleRect;
  engine::Vec2 _value{0, 0};
};

}  // namespace Korvane::Menu
