/*
 * Translates the browser's touch, mouse, wheel and key events into engine::Input calls. The static
 * callbacks that need the object get it back through their user pointer. What a press reaches is
 * decided once, where it begins, and kept in fingers_ or mousePressed_; its end goes by that
 * record, to Input for the game or to ReleaseOver for an ad. The same records, with keysHeld_, let
 * ReleaseEverything end what is held when the page is hidden.
 */
#include "app/web/WebInput.h"

#include <algorithm>

#include "engine/Input.h"

namespace app {

using engine::Input;

std::optional<std::string> WebKeyName(const std::string& key) {
  if (key == "ArrowLeft") return "left";
  if (key == "ArrowRight") return "right";
  if (key == "ArrowUp") return "up";
  if (key == "ArrowDown") return "down";
  if (key == " ") return "space";
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') return key;
  // Capitals share the small letter's name, 'Q' giving "q", so a key pressed with Shift and let go
  // without it is still released.
  if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z')
    return std::string(1, static_cast<char>(key[0] - 'A' + 'a'));
  return std::nullopt;
}

// Every callback is given `this`, so the object must live as long as the page can send events.
WebInput::WebInput(const WebCanvas& canvas) : canvas_(canvas) {
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, &WebInput::OnTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, &WebInput::OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, &WebInput::OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, &WebInput::OnTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, &WebInput::OnMouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, &WebInput::OnMouse);
  // Let go outside the canvas still ends the press.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE,
                                  &WebInput::OnMouse);
  emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, &WebInput::OnWheel);
  // On the window, so keys arrive without the canvas having the focus.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebInput::OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebInput::OnKey);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebInput::OnVisibility);
}

// Scales CSS pixels to picture pixels and turns y upwards. With a page of 400 by 800 and a picture
// of 800 by 1600, (100, 200) becomes (200, 1200).
engine::Vec2 WebInput::InPicture(double x, double y) const {
  const engine::Vec2 page = canvas_.PageSize(), picture = canvas_.PictureSize();
  const float scaleX = picture.x / page.x, scaleY = picture.y / page.y;
  return {static_cast<float>(x) * scaleX, (page.y - static_cast<float>(y)) * scaleY};
}

EM_BOOL WebInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& input = *static_cast<WebInput*>(self);
  // The event lists fingers that did not change as well; only the changed ones are acted on.
  for (int i = 0; i < event->numTouches; ++i)
    if (event->touches[i].isChanged) input.Touch(type, event->touches[i]);
  return EM_TRUE;  // no mouse events made up from the touches, no scrolling the page
}

void WebInput::Touch(int type, const EmscriptenTouchPoint& point) {
  const engine::Vec2 at = InPicture(point.targetX, point.targetY);
  auto held = std::find_if(fingers_.begin(), fingers_.end(), [&](const auto& finger) {
    return finger && finger->browserId == point.identifier;
  });
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
    // A second start for a finger already followed must not take another slot.
    if (held != fingers_.end()) return;
    // A pointer let go in this frame is not taken again until the next, so the game sees
    // the old finger's release and the new finger's press apart.
    auto free = std::find_if(fingers_.begin(), fingers_.end(), [&](const auto& finger) {
      // The slot number comes from the element's address, so the lambda has to take `finger` by
      // reference.
      return !finger && !Input::PointerReleasedThisFrame(int(&finger - fingers_.data()) + 1);
    });
    // When every empty slot was let go in this frame, one of them is taken all the same rather
    // than losing the finger.
    if (free == fingers_.end()) free = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
    if (free == fingers_.end()) return;  // a sixth finger is not followed
    *free = Finger{point.identifier, PressTargetAt(at, canvas_.PictureSize())};
    // A finger on an ad still fills its slot, but the engine is never told of it.
    if ((*free)->target == PressTarget::Game)
      Input::TouchDown(int(free - fingers_.begin()) + 1, at);
    return;
  }
  if (held == fingers_.end()) return;
  const int id = int(held - fingers_.begin()) + 1;
  const PressTarget target = (*held)->target;
  if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
    if (target == PressTarget::Game) Input::TouchMove(id, at);
    return;
  }
  // Both an end and a cancel get here. The game's touch is lifted either way, after a last move to
  // where the finger left; an ad answers only to a true end over the part it began on.
  if (target == PressTarget::Game) {
    Input::TouchMove(id, at);
    Input::TouchUp(id);
  } else if (type == EMSCRIPTEN_EVENT_TOUCHEND &&
             PressTargetAt(at, canvas_.PictureSize()) == target) {
    ReleaseOver(target);
  }
  held->reset();
}

EM_BOOL WebInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& input = *static_cast<WebInput*>(self);
  const engine::Vec2 at = input.InPicture(event->targetX, event->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    Input::MovePointer(at);
    return EM_TRUE;
  }
  // Only the main button presses; the others are left to the browser.
  if (event->button != 0) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    Input::MovePointer(at);
    input.mousePressed_ = PressTargetAt(at, input.canvas_.PictureSize());
    if (input.mousePressed_ == PressTarget::Game) Input::PressPointer();
    return EM_TRUE;
  }
  // Dragging off an ad's part before letting go cancels the click.
  if (input.mousePressed_ != PressTarget::Game &&
      PressTargetAt(at, input.canvas_.PictureSize()) == input.mousePressed_)
    ReleaseOver(input.mousePressed_);
  // Back to Game, so a later release without a press of its own cannot act on an ad.
  input.mousePressed_ = PressTarget::Game;
  // A press that began before an ad appeared still ends, so no button stays held.
  Input::ReleasePointer();
  return EM_FALSE;
}

EM_BOOL WebInput::OnWheel(int, const EmscriptenWheelEvent* event, void*) {
  // The browser counts a turn towards the player as positive; the game counts it away.
  if (event->deltaY != 0) Input::Scroll(event->deltaY < 0 ? 1.0f : -1.0f);
  return EM_TRUE;
}

EM_BOOL WebInput::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
  auto& input = *static_cast<WebInput*>(self);
  const auto name = WebKeyName(event->key);
  // Keys the game has no name for keep their effect in the browser.
  if (!name) return EM_FALSE;
  // Repeats are not pressed again, yet are still claimed, so that a held arrow key does not scroll
  // the page.
  if (event->repeat) return EM_TRUE;
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
    Input::PressKey(*name);
    // Remembered so that ReleaseEverything can let it go if the key-up never comes.
    input.keysHeld_.insert(*name);
  } else {
    Input::ReleaseKey(*name);
    input.keysHeld_.erase(*name);
  }
  return EM_TRUE;
}

EM_BOOL WebInput::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  if (event->hidden) static_cast<WebInput*>(self)->ReleaseEverything();
  return EM_FALSE;
}

// Fingers and a mouse press on an ad are dropped without ReleaseOver, so hiding the page never
// counts as a click. Only fingers that began on the game get a TouchUp, as only those had a
// TouchDown.
void WebInput::ReleaseEverything() {
  for (const auto& key : keysHeld_) Input::ReleaseKey(key);
  keysHeld_.clear();
  Input::ReleasePointer();
  mousePressed_ = PressTarget::Game;
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i] && fingers_[i]->target == PressTarget::Game) Input::TouchUp(int(i) + 1);
    fingers_[i].reset();
  }
}

}  // namespace app
