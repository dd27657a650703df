/*
 * Turns the state of each pointer into calls on sliders, handlers and buttons. ProcessPointer runs
 * once per pointer and frame and takes a press through Begin, Move and End. Begin picks the
 * targets, and they stay the same until End wherever the pointer goes. The presses are static, so
 * they last from frame to frame, and ForgetDestroyed removes targets from them when components are
 * destroyed.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>
#include <array>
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
  static void ProcessPointer(Scene& scene, int id);

 private:
  struct Press {
    std::vector<Button*> buttons;
    std::vector<Slider*> sliders;
    std::vector<PointerHandler*> handlers;
    Vec2 pressPosition{0, 0};
    Vec2 lastPosition{0, 0};
    bool dragging = false;
  };

  static void Begin(Scene& scene, std::optional<Press>& press, Vec2 position);
  static void Move(Press& press, Vec2 position);
  static void End(Scene& scene, std::optional<Press>& press, Vec2 position);
  static void ForgetDestroyed(const std::vector<DestroyedComponent>& gone);
  static void SlideTo(Slider& slider, Vec2 position);
  template <class Deliver>
  static void ToHandlers(const Press& press, const char* eventName, Deliver deliver);

  // One press in progress per pointer: the mouse and each touch press on their own.
  static inline std::array<std::optional<Press>, Input::kPointerCount> presses_;
};

namespace {

template <class T>
std::vector<T*> ActiveComponents(const SceneObject& object) {
  std::vector<T*> found = object.GetComponents<T>();
  std::erase_if(found, [](const T* component) { return !component->IsActiveAndEnabled(); });
  return found;
}

// An object counts as within itself; a null object, as when the cast hit nothing, is within
// nothing.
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

  for (int id = 0; id < Input::kPointerCount; ++id) ProcessPointer(scene, id);
}

void PointerDispatch::ProcessPointer(Scene& scene, int id) {
  std::optional<Press>& press = presses_[id];
  const Vec2 position = Input::PointerPosition(id);
  const bool pressed = Input::PointerPressedThisFrame(id);
  const bool held = Input::PointerHeld(id);
  // A release and a new press in one frame end the old press first.
  if (press && (pressed || !held)) {
    // The way to the new position still belongs to the old press, so its handlers get that
    // movement before the release.
    if (position != press->lastPosition) Move(*press, position);
    End(scene, press, position);
  }
  if (pressed) Begin(scene, press, position);
  if (!press) return;
  // Begin sets lastPosition to this position, so a press does not count as movement in its first
  // frame.
  if (position != press->lastPosition) Move(*press, position);
  // Reached in the same frame as Begin when the pointer went down and up between two frames, so a
  // quick tap still clicks.
  if (!held) End(scene, press, position);
}

void PointerDispatch::Begin(Scene& scene, std::optional<Press>& press, Vec2 position) {
  // Filled even when nothing is hit: a press that began on empty space stays without targets and
  // cannot pick up a control it is later dragged over.
  press.emplace();
  press->pressPosition = press->lastPosition = position;
  const std::vector<SceneObject*> hits = CastPointer(scene, position);
  if (hits.empty()) return;
  // Each step overwrites all three lists, so a walk that passes the root without finding a control
  // leaves them empty.
  for (const SceneObject* object = hits.front(); object; object = object->Parent()) {
    press->buttons = ActiveComponents<Button>(*object);
    press->sliders = ActiveComponents<Slider>(*object);
    press->handlers = ActiveComponents<PointerHandler>(*object);
    if (!press->buttons.empty() || !press->sliders.empty() || !press->handlers.empty()) break;
  }
  for (Button* button : press->buttons) button->pressed_ = true;
  for (Slider* slider : press->sliders) SlideTo(*slider, position);
  ToHandlers(*press, "pointer down", [&](PointerHandler& handler) {
    handler.OnPointerDown({position, {0, 0}, position});
  });
}

void PointerDispatch::Move(Press& press, Vec2 position) {
  // Built before lastPosition is overwritten, or delta would come out as zero. From (10, 10) to
  // (14, 9) it is (4, -1).
  const PointerEvent event{position, position - press.lastPosition, press.pressPosition};
  press.lastPosition = position;
  for (Slider* slider : press.sliders) SlideTo(*slider, position);
  if (press.handlers.empty()) return;
  if (!press.dragging) {
    press.dragging = true;
    ToHandlers(press, "begin drag", [&](PointerHandler& handler) { handler.OnBeginDrag(event); });
  }
  ToHandlers(press, "drag", [&](PointerHandler& handler) { handler.OnDrag(event); });
}

void PointerDispatch::End(Scene& scene, std::optional<Press>& press, Vec2 position) {
  const PointerEvent event{position, {0, 0}, press->pressPosition};
  ToHandlers(*press, "pointer up", [&](PointerHandler& handler) { handler.OnPointerUp(event); });
  if (press->dragging)
    ToHandlers(*press, "end drag", [&](PointerHandler& handler) { handler.OnEndDrag(event); });
  const std::vector<Button*> buttons = press->buttons;
  // The press is cleared before any listener runs; the buttons were copied out because this
  // destroys the lists.
  press.reset();
  if (buttons.empty()) return;
  // Cast after the handlers have run, so the click is judged by the UI as they left it.
  const std::vector<SceneObject*> hits = CastPointer(scene, position);
  const SceneObject* top = hits.empty() ? nullptr : hits.front();
  for (Button* button : buttons) {
    // Cleared wherever the release happens, and before Click, so a listener that asks for State
    // does not see Pressed.
    button->pressed_ = false;
    if (IsWithin(top, button->Object())) button->Click();
  }
}

void PointerDispatch::SlideTo(Slider& slider, Vec2 position) {
  // Tested on every move: a slider disabled during a press stops following the pointer but stays a
  // target, and follows again if enabled before the release.
  if (!slider.interactable || !slider.IsActiveAndEnabled()) return;
  const auto* rect = slider.GetComponent<RectTransform>();
  if (!rect) return;
  const Rect area = rect->ScreenRect();
  if (area.width <= 0) return;
  // With the area at x = 100 and 200 wide, a pointer at 150 gives 0.25. A pointer dragged past an
  // edge gives a value below 0 or above 1.
  slider.SetNormalizedValue((position.x - area.x) / area.width);
}

template <class Deliver>
void PointerDispatch::ToHandlers(const Press& press, const char* eventName, Deliver deliver) {
  // Freeing is deferred to the end of the frame, so no target goes away mid-loop.
  for (PointerHandler* handler : press.handlers)
    if (handler->IsActiveAndEnabled())
      Lifecycle::Call(*handler, eventName, [&] { deliver(*handler); });
}

// Covers the presses of all pointers, since one component may be a target of several. A press that
// loses its last target stays in progress with empty lists until its release.
void PointerDispatch::ForgetDestroyed(const std::vector<DestroyedComponent>& gone) {
  const auto isGone = [&](const Component* component) {
    return std::any_of(gone.begin(), gone.end(), [&](const DestroyedComponent& destroyed) {
      return destroyed.address == component;
    });
  };
  for (std::optional<Press>& press : presses_) {
    if (!press) continue;
    std::erase_if(press->buttons, isGone);
    std::erase_if(press->sliders, isGone);
    std::erase_if(press->handlers, isGone);
  }
}

void ProcessPointerInput(Scene& scene) {
  PointerDispatch::Process(scene);
}

}  // namespace engine
