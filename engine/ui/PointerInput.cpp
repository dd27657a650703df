#include "engine/ui/PointerInput.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Input.h"
#include "engine/Lifecycle.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerCast.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

// The press in progress and what it reaches; a friend of Button for its pressed look.
class PointerDispatch {
 public:
  static void Process(Scene& scene);

 private:
  struct Press {
    std::vector<Button*> buttons;
    std::vector<Slider*> sliders;
    std::vector<PointerHandler*> handlers;
    Vec2 pressPosition{0, 0};
    Vec2 lastPosition{0, 0};
    bool dragging = false;
  };

  static void Begin(Scene& scene, Vec2 position);
  static void Move(Vec2 position);
  static void End(Scene& scene, Vec2 position);
  static void ForgetDestroyed(const std::vector<DestroyedComponent>& gone);
  static void SlideTo(Slider& slider, Vec2 position);
  template <class Deliver>
  static void ToHandlers(const char* eventName, Deliver deliver);

  static inline std::optional<Press> press_;
};

namespace {

template <class T>
std::vector<T*> ActiveComponents(const SceneObject& object) {
  std::vector<T*> found = object.GetComponents<T>();
  std::erase_if(found, [](const T* component) { return !component->IsActiveAndEnabled(); });
  return found;
}

bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
  for (; object; object = object->Parent())
    if (object == &ancestor) return true;
  return false;
}

}  // namespace

void PointerDispatch::Process(Scene& scene) {
  // Destroyed targets must be dropped before they are freed; registered once, for good.
  static const int observer = Lifecycle::AddDestroyedObserver(&ForgetDestroyed);
  (void)observer;

  const Vec2 position = Input::PointerPosition();
  const bool pressed = Input::PointerPressedThisFrame();
  // A release and a new press in one frame end the old press first.
  if (press_ && (pressed || !Input::PointerHeld())) {
    if (position != press_->lastPosition) Move(position);
    End(scene, position);
  }
  if (pressed) Begin(scene, position);
  if (!press_) return;
  if (position != press_->lastPosition) Move(position);
  if (!Input::PointerHeld()) End(scene, position);
}

void PointerDispatch::Begin(Scene& scene, Vec2 position) {
  press_.emplace();
  press_->pressPosition = press_->lastPosition = position;
  const std::vector<SceneObject*> hits = CastPointer(scene, position);
  if (hits.empty()) return;
  for (const SceneObject* object = hits.front(); object; object = object->Parent()) {
    press_->buttons = ActiveComponents<Button>(*object);
    press_->sliders = ActiveComponents<Slider>(*object);
    press_->handlers = ActiveComponents<PointerHandler>(*object);
    if (!press_->buttons.empty() || !press_->sliders.empty() || !press_->handlers.empty()) break;
  }
  for (Button* button : press_->buttons) button->pressed_ = true;
  for (Slider* slider : press_->sliders) SlideTo(*slider, position);
  ToHandlers("pointer down", [&](PointerHandler& handler) {
    handler.OnPointerDown({position, {0, 0}, position});
  });
}

void PointerDispatch::Move(Vec2 position) {
  const PointerEvent event{position, position - press_->lastPosition, press_->pressPosition};
  press_->lastPosition = position;
  for (Slider* slider : press_->sliders) SlideTo(*slider, position);
  if (press_->handlers.empty()) return;
  if (!press_->dragging) {
    press_->dragging = true;
    ToHandlers("begin drag", [&](PointerHandler& handler) { handler.OnBeginDrag(event); });
  }
  ToHandlers("drag", [&](PointerHandler& handler) { handler.OnDrag(event); });
}

void PointerDispatch::End(Scene& scene, Vec2 position) {
  const PointerEvent event{position, {0, 0}, press_->pressPosition};
  ToHandlers("pointer up", [&](PointerHandler& handler) { handler.OnPointerUp(event); });
  if (press_->dragging)
    ToHandlers("end drag", [&](PointerHandler& handler) { handler.OnEndDrag(event); });
  const std::vector<Button*> buttons = press_->buttons;
  press_.reset();
  if (buttons.empty()) return;
  const std::vector<SceneObject*> hits = CastPointer(scene, position);
  const SceneObject* top = hits.empty() ? nullptr : hits.front();
  for (Button* button : buttons) {
    button->pressed_ = false;
    if (IsWithin(top, button->Object())) button->Click();
  }
}

void PointerDispatch::SlideTo(Slider& slider, Vec2 position) {
  if (!slider.interactable || !slider.IsActiveAndEnabled()) return;
  const auto* rect = slider.GetComponent<RectTransform>();
  if (!rect) return;
  const Rect area = rect->ScreenRect();
  if (area.width <= 0) return;
  slider.SetNormalizedValue((position.x - area.x) / area.width);
}

template <class Deliver>
void PointerDispatch::ToHandlers(const char* eventName, Deliver deliver) {
  // Freeing is deferred to the end of the frame, so no target goes away mid-loop.
  for (PointerHandler* handler : press_->handlers)
    if (handler->IsActiveAndEnabled())
      Lifecycle::Call(*handler, eventName, [&] { deliver(*handler); });
}

void PointerDispatch::ForgetDestroyed(const std::vector<DestroyedComponent>& gone) {
  if (!press_) return;
  const auto isGone = [&](const Component* component) {
    return std::ranges::any_of(
        gone, [&](const DestroyedComponent& destroyed) { return destroyed.address == component; });
  };
  std::erase_if(press_->buttons, isGone);
  std::erase_if(press_->sliders, isGone);
  std::erase_if(press_->handlers, isGone);
}

void ProcessPointerInput(Scene& scene) {
  PointerDispatch::Process(scene);
}

}  // namespace engine
