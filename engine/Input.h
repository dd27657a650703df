#pragma once
// The state of the pointer and the keys in this frame, fed by the window or by the
// scenario runner before each frame. Positions are screen pixels, origin bottom-left.
#include <map>
#include <set>
#include <string>

#include "engine/Transform.h"

namespace engine {

class Input {
 public:
  static Vec2 PointerPosition() { return pointer_; }
  static bool PointerHeld() { return held_; }
  static bool PointerPressedThisFrame() { return pressed_; }
  static bool PointerReleasedThisFrame() { return released_; }
  static float ScrollDelta() { return scroll_; }
  static bool KeyHeld(const std::string& key) { return keysHeld_.contains(key); }
  static bool KeyPressedThisFrame(const std::string& key) { return keysPressed_.contains(key); }
  static bool KeyReleasedThisFrame(const std::string& key) { return keysReleased_.contains(key); }
  // A gamepad's analogue controls: "LeftStickX" and "LeftStickY" in -1..1 (right and up
  // positive), "LeftTrigger" and "RightTrigger" in 0..1; 0 when no pad reports them. The
  // d-pad and buttons arrive as keys ("DPadLeft", "DPadRight", "DPadUp", "DPadDown", "PadA").
  static float Axis(const std::string& name);

  static Vec2 ScreenSize() { return screen_; }
  static void SetScreenSize(Vec2 size) { screen_ = size; }

  // Feeding, for the window and the scenario runner.
  static void MovePointer(Vec2 position) { pointer_ = position; }
  static void PressPointer();
  static void ReleasePointer();
  static void Scroll(float delta) { scroll_ += delta; }
  static void PressKey(const std::string& key);
  static void ReleaseKey(const std::string& key);
  static void SetAxis(const std::string& name, float value) { axes_[name] = value; }
  // Clears the this-frame flags; the frame loop calls it after each frame.
  static void EndFrame();
  // Releases everything and restores the default 1280x720 screen.
  static void Reset();

 private:
  static inline Vec2 pointer_{0, 0};
  static inline Vec2 screen_{1280, 720};
  static inline bool held_ = false;
  static inline bool pressed_ = false;
  static inline bool released_ = false;
  static inline float scroll_ = 0;
  static inline std::set<std::string> keysHeld_, keysPressed_, keysReleased_;
  static inline std::map<std::string, float, std::less<>> axes_;
};

}  // namespace engine
