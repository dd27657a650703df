#pragma once
// A component that takes raw pointer presses and drags on its object's UI (a camera
// drag area, a colour box). Override only the events needed; the order is in
// PointerInput.h.
#include "engine/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class PointerHandler : public Component {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace engine
