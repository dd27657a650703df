/*
 * Turns each SDL event into calls on engine::Input, or into a tap on an advertisement drawn over
 * the game. Handle takes the events one at a time and passes touches to HandleFinger and gamepads
 * to HandlePad, while TargetAt decides whether a press belongs to the game or to an ad. The sets
 * of held keys and moved axes, the finger slots and the last press target remember what is down,
 * so that it can be let go when the window loses focus or a pad goes away, since no release event
 * follows then.
 */
#include "app/platform/sdl/WindowInput.h"

#include <algorithm>

#include "app/platform/sdl/SdlLibrary.h"
#include "app/render/AdOverlay.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace app::platform {

using engine::Input;
using engine::Vec2;

std::optional<std::string> KeyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT:
      return "left";
    case SDLK_RIGHT:
      return "right";
    case SDLK_UP:
      return "up";
    case SDLK_DOWN:
      return "down";
    case SDLK_SPACE:
      return "space";
    default:
      break;
  }
  // SDL's letter keycodes run on without gaps, so the distance from SDLK_a gives the letter:
  // SDLK_c is two further and becomes "c".
  if (key >= SDLK_a && key <= SDLK_z)
    return std::string(1, static_cast<char>('a' + (key - SDLK_a)));
  return std::nullopt;
}

Vec2 PointerInPicture(int x, int y, Vec2 windowSize, Vec2 pictureSize) {
  // A window side of zero would divide by zero, so that side keeps a scale of 1.
  const Vec2 scale{windowSize.x > 0 ? pictureSize.x / windowSize.x : 1,
                   windowSize.y > 0 ? pictureSize.y / windowSize.y : 1};
  // Half a point is added before scaling to land in the middle. In an 800x600 window with a
  // 1600x1200 picture, the bottom-left point (0, 599) becomes (0.5 * 2, 0.5 * 2) = (1, 1).
  return {(x + 0.5f) * scale.x, (windowSize.y - y - 0.5f) * scale.y};
}

// Only y is turned over: 0.25 down from the top of a picture 1000 pixels high is y = 750.
Vec2 FingerInPicture(float x, float y, Vec2 pictureSize) {
  return {x * pictureSize.x, (1 - y) * pictureSize.y};
}

std::optional<std::string> PadButtonName(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "DPadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "DPadRight";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "DPadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "DPadDown";
    case SDL_CONTROLLER_BUTTON_A:
      return "PadA";
    case SDL_CONTROLLER_BUTTON_B:
      return "PadB";
    case SDL_CONTROLLER_BUTTON_X:
      return "PadX";
    case SDL_CONTROLLER_BUTTON_Y:
      return "PadY";
    default:
      return std::nullopt;
  }
}

std::optional<std::string> PadAxisName(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return "LeftStickX";
    case SDL_CONTROLLER_AXIS_LEFTY:
      return "LeftStickY";
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return "LeftTrigger";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return "RightTrigger";
    default:
      return std::nullopt;
  }
}

float PadAxisValue(Uint8 axis, Sint16 raw) {
  // A raw axis reaches -32768 but only +32767, so full left would come out slightly past -1
  // without the clamp.
  const float value = std::clamp(static_cast<float>(raw) / SDL_JOYSTICK_AXIS_MAX, -1.0f, 1.0f);
  // SDL's sticks count downwards; the game's count up.
  return axis == SDL_CONTROLLER_AXIS_LEFTY ? -value : value;
}

// The pads must close while SDL is still running. SdlPlatform declares its Video before its
// WindowInput, so this destructor runs before SDL's video and gamepads stop.
WindowInput::~WindowInput() {
  for (const auto& [id, pad] : pads_) Sdl().GameControllerClose(pad);
}

bool WindowInput::Handle(const SDL_Event& event, Vec2 windowSize, Vec2 pictureSize) {
  switch (event.type) {
    case SDL_QUIT:
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::MovePointer(PointerInPicture(event.motion.x, event.motion.y, windowSize, pictureSize));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      const Vec2 at = PointerInPicture(event.button.x, event.button.y, windowSize, pictureSize);
      // PressPointer takes no position, so the pointer moves first and the press counts where the
      // click was.
      Input::MovePointer(at);
      const Target under = TargetAt(at, pictureSize);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        pressed_ = under;
        if (under == Target::Game) Input::PressPointer();
        break;
      }
      // The ad acts when the button comes up, and only if it went down on the same part.
      EndPressOverAd(pressed_, under);
      // Back to Game, so that a release with no press seen before it cannot match an ad's part.
      pressed_ = Target::Game;
      // A press that began before an ad appeared still ends, so no button stays held.
      Input::ReleasePointer();
      break;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports the opposite sign, which is undone here: -1 on a flipped wheel
      // scrolls by 1.
      Input::Scroll(static_cast<float>(
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A key held down sends repeats, which would otherwise count as new presses.
      if (event.key.repeat) break;
      const auto name = KeyName(event.key.keysym.sym);
      if (!name) break;
      if (event.type == SDL_KEYDOWN) {
        Input::PressKey(*name);
        keysHeld_.insert(*name);
      } else {
        Input::ReleaseKey(*name);
        keysHeld_.erase(*name);
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger, pictureSize);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      HandlePad(event);
      break;
    case SDL_WINDOWEVENT:
      // Releases never arrive once the window has lost the keyboard and mouse.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
      break;
    default:
      break;
  }
  return false;
}

// Sliding off cancels: a press on the close button that ends elsewhere on the cover does nothing.
// `under` was worked out before the ad changes, so at most one of the three calls runs.
void WindowInput::EndPressOverAd(Target pressed, Target under) {
  if (pressed != under) return;
  if (under == Target::AdClose) render::CloseAdOnScreen();
  if (under == Target::AdCover) render::ClickAdOnScreen();
  if (under == Target::Banner) render::ClickBanner();
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& event, Vec2 pictureSize) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  const auto same = [&](const std::optional<Finger>& down) {
    return down && down->device == event.touchId && down->finger == event.fingerId;
  };
  auto slot = std::ranges::find_if(fingers_, same);
  // A finger already known keeps its slot; a new one takes the first empty slot. With touches 1
  // and 2 down, lifting 1 frees its number for the next finger while the other stays 2.
  if (event.type == SDL_FINGERDOWN && slot == fingers_.end())
    slot = std::ranges::find_if(fingers_, [](const std::optional<Finger>& down) { return !down; });
  if (slot == fingers_.end()) return;  // a sixth finger, or one that touched down unseen
  const int id = static_cast<int>(slot - fingers_.begin()) + 1;
  const Vec2 at = FingerInPicture(event.x, event.y, pictureSize);
  switch (event.type) {
    case SDL_FINGERDOWN: {
      const Target under = TargetAt(at, pictureSize);
      *slot = Finger{event.touchId, event.fingerId, under};
      // The slot is filled even over an ad, because the lift needs to know where the press began.
      if (under == Target::Game) Input::TouchDown(id, at);
      break;
    }
    case SDL_FINGERMOTION:
      Input::TouchMove(id, at);
      break;
    default:
      // The slot is read here and again by the steps below, so it is emptied last. TouchUp takes
      // no position, hence the move before it.
      EndPressOverAd((*slot)->pressed, TargetAt(at, pictureSize));
      Input::TouchMove(id, at);
      Input::TouchUp(id);
      slot->reset();
  }
}

// Frees the slots without EndPressOverAd, so losing focus never taps an ad. A finger still on the
// glass is then ignored until it touches down again.
void WindowInput::LiftFingers() {
  for (std::size_t slot = 0; slot < fingers_.size(); ++slot) {
    if (fingers_[slot]) Input::TouchUp(static_cast<int>(slot) + 1);
    fingers_[slot].reset();
  }
}

void WindowInput::HandlePad(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // `which` is the device's index here, and its instance id in every later event.
      SDL_GameController* pad = Sdl().GameControllerOpen(event.cdevice.which);
      if (!pad) {
        engine::Log::Warning(std::string("a gamepad connected but could not be opened: ") +
                             Sdl().GetError());
        break;
      }
      const SDL_JoystickID id = Sdl().JoystickInstanceID(Sdl().GameControllerGetJoystick(pad));
      // Opening a pad twice gives the same pad with one more reference, so this close drops only
      // the extra one.
      if (!pads_.emplace(id, pad).second) Sdl().GameControllerClose(pad);  // already open
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const auto found = pads_.find(event.cdevice.which); found != pads_.end()) {
        Sdl().GameControllerClose(found->second);
        pads_.erase(found);
      }
      // What it held is never released now.
      ReleasePad();
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto name = PadAxisName(event.caxis.axis)) {
        Input::SetAxis(*name, PadAxisValue(event.caxis.axis, event.caxis.value));
        padAxesMoved_.insert(*name);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto name = PadButtonName(event.cbutton.button)) {
        if (event.type == SDL_CONTROLLERBUTTONDOWN) {
          Input::PressKey(*name);
          padKeysHeld_.insert(*name);
        } else {
          Input::ReleaseKey(*name);
          padKeysHeld_.erase(*name);
        }
      }
      break;
    default:
      break;
  }
}

// The sets are shared by all pads, so when one goes, keys held on another are let go too.
void WindowInput::ReleasePad() {
  for (const auto& key : padKeysHeld_) Input::ReleaseKey(key);
  padKeysHeld_.clear();
  for (const auto& axis : padAxesMoved_) Input::SetAxis(axis, 0);
  padAxesMoved_.clear();
}

// Pads are not part of this; their keys and axes change only through HandlePad and ReleasePad.
void WindowInput::ReleaseEverything() {
  for (const auto& key : keysHeld_) Input::ReleaseKey(key);
  keysHeld_.clear();
  Input::ReleasePointer();
  pressed_ = Target::Game;
  LiftFingers();
}

WindowInput::Target WindowInput::TargetAt(Vec2 at, Vec2 pictureSize) {
  const int width = static_cast<int>(pictureSize.x), height = static_cast<int>(pictureSize.y);
  // The overlays work in the picture's rows, which run downwards.
  const Vec2 point{at.x, pictureSize.y - at.y};
  // Right and bottom edges are outside, so boxes that touch never share a pixel.
  auto inside = [point](const render::PixelBox& box) {
    return point.x >= box.left && point.x < box.right && point.y >= box.top && point.y < box.bottom;
  };
  // Asked before the banner, because a full-screen ad takes every press, even one over the banner.
  if (render::AdOnScreen())
    return inside(render::AdCloseButton(width, height)) ? Target::AdClose : Target::AdCover;
  if (const auto banner = render::BannerOnScreen(width, height); banner && inside(*banner))
    return Target::Banner;
  return Target::Game;
}

}  // namespace app::platform
