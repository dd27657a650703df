#pragma once
// The window's events as engine input: the mouse is the pointer (in the picture's pixels,
// origin bottom-left), the wheel scrolls, and keys go by name: "left", "right", "up",
// "down", "space" and the letters "a".."z". While an advertisement covers the screen the
// game gets no presses: a click on the close button closes the ad, one elsewhere on the
// cover taps the ad. A click on the banner goes to the banner.
#include <SDL2/SDL_events.h>

#include <optional>
#include <set>
#include <string>

#include "engine/Transform.h"

namespace app::render {

// The engine's name for a key, or nothing for a key the game does not use.
std::optional<std::string> KeyName(SDL_Keycode key);

// A point in window coordinates (origin top-left) as a point in the picture's pixels
// (origin bottom-left), at the middle of the pixel under it. The picture may hold more
// pixels than the window has points (high-density screens).
engine::Vec2 PointerInPicture(int x, int y, engine::Vec2 windowSize, engine::Vec2 pictureSize);

class WindowInput {
 public:
  // Feeds one event; returns true when it asks the window to close.
  bool Handle(const SDL_Event& event, engine::Vec2 windowSize, engine::Vec2 pictureSize);

 private:
  // What a press at a point reaches: the game, or an ad's part drawn over it.
  enum class Target { Game, AdCover, AdClose, Banner };
  static Target TargetAt(engine::Vec2 at, engine::Vec2 pictureSize);
  void ReleaseEverything();

  std::set<std::string> keysHeld_;
  Target pressed_ = Target::Game;
};

}  // namespace app::render
