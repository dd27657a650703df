#pragma once
// The page's events as engine input. Each finger is its own pointer (ids 1..5 in the order
// they land, as engine::Input takes them) and the mouse is pointer 0, both in the picture's
// pixels with the origin bottom-left; keys go by the desktop's names ("left", "right",
// "up", "down", "space", "a".."z"). A press that begins on an advertisement goes to the ad,
// not the game. When the page is hidden everything held is let go, since its releases
// would never arrive.
#include <emscripten/html5.h>

#include <array>
#include <optional>
#include <set>
#include <string>

#include "app/web/PressTarget.h"
#include "app/web/WebCanvas.h"

namespace app {

// The engine's name for a key of a browser's keyboard event (its `key`), or nothing.
std::optional<std::string> WebKeyName(const std::string& key);

class WebInput {
 public:
  // Listens to the canvas and the page; `canvas` must outlive this.
  explicit WebInput(const WebCanvas& canvas);
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

 private:
  struct Finger {
    int browserId = 0;
    PressTarget target = PressTarget::Game;
  };

  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

  engine::Vec2 InPicture(double x, double y) const;
  void Touch(int type, const EmscriptenTouchPoint& point);
  void ReleaseEverything();

  const WebCanvas& canvas_;
  // Slot i holds engine touch id i + 1 while a finger is down on it.
  std::array<std::optional<Finger>, 5> fingers_;
  PressTarget mousePressed_ = PressTarget::Game;
  std::set<std::string> keysHeld_;
};

}  // namespace app
