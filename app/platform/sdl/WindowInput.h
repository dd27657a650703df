#pragma once
// The window's events as engine input: the mouse is the pointer (in the picture's pixels,
// origin bottom-left), the wheel scrolls, and keys go by name: "left", "right", "up",
// "down", "space" and the letters "a".."z". While an advertisement covers the screen the
// game gets no presses: a click on the close button closes the ad, one elsewhere on the
// cover taps the ad. A click on the banner goes to the banner.
//
// Fingers on a touchscreen are the engine's touches 1..5, numbered as they touch down (the
// lowest free number; a sixth finger is left out) and freed as they lift; SDL's
// positions, fractions of the window, become the picture's pixels. The mouse events SDL
// makes up from touches are dropped, and so are the touches it makes up from the mouse,
// so a finger is never also the mouse. Over an ad, fingers act on the ad as the mouse does.
//
// Gamepads (SDL's game-controller interface) are opened when they connect and closed when
// they go: the left stick and the triggers become the axes "LeftStickX", "LeftStickY" (up
// positive), "LeftTrigger" and "RightTrigger"; the d-pad and the A, B, X and Y buttons
// the keys "DPadLeft", "DPadRight", "DPadUp", "DPadDown", "PadA", "PadB", "PadX" and
// "PadY". A pad that goes lets go of everything.
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/Input.h"
#include "engine/Transform.h"

namespace app::platform {

// The engine's name for a key, or nothing for a key the game does not use.
std::optional<std::string> KeyName(SDL_Keycode key);

// A point in window coordinates (origin top-left) as a point in the picture's pixels
// (origin bottom-left), at the middle of the pixel under it. The picture may hold more
// pixels than the window has points (high-density screens).
engine::Vec2 PointerInPicture(int x, int y, engine::Vec2 windowSize, engine::Vec2 pictureSize);

// A finger's place in SDL's fractions of the window (origin top-left) as a point in the
// picture's pixels (origin bottom-left).
engine::Vec2 FingerInPicture(float x, float y, engine::Vec2 pictureSize);

// The engine's name for a gamepad button or axis, or nothing for one the game does not use.
std::optional<std::string> PadButtonName(Uint8 button);
std::optional<std::string> PadAxisName(Uint8 axis);
// An axis's raw value as the engine reads it: sticks -1..1 with up positive, triggers 0..1.
float PadAxisValue(Uint8 axis, Sint16 raw);

class WindowInput {
 public:
  WindowInput() = default;
  WindowInput(const WindowInput&) = delete;
  WindowInput& operator=(const WindowInput&) = delete;
  ~WindowInput();

  // Feeds one event; returns true when it asks the window to close.
  bool Handle(const SDL_Event& event, engine::Vec2 windowSize, engine::Vec2 pictureSize);

 private:
  // What a press at a point reaches: the game, or an ad's part drawn over it.
  enum class Target { Game, AdCover, AdClose, Banner };
  static Target TargetAt(engine::Vec2 at, engine::Vec2 pictureSize);
  // A finger down, under the engine's touch number (its slot + 1).
  struct Finger {
    SDL_TouchID device = 0;
    SDL_FingerID finger = 0;
    Target pressed = Target::Game;
  };
  void ReleaseEverything();
  void HandleFinger(const SDL_TouchFingerEvent& event, engine::Vec2 pictureSize);
  void LiftFingers();
  void HandlePad(const SDL_Event& event);
  void ReleasePad();
  // Acts on the ad or the banner when a press that began on `pressed` ends on `under`.
  static void EndPressOverAd(Target pressed, Target under);

  std::set<std::string> keysHeld_;
  std::set<std::string> padKeysHeld_;
  std::set<std::string> padAxesMoved_;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  Target pressed_ = Target::Game;
  std::array<std::optional<Finger>, engine::Input::kMaxTouches> fingers_;
};

}  // namespace app::platform
