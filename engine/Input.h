#pragma once
// The state of the pointers and the keys in this frame, fed by the window or by the
// scenario runner before each frame. Positions are screen pixels, origin bottom-left.
//
// Pointers: id 0 is the mouse, ids 1..kMaxTouches are fingers on a touchscreen, each its
// own pointer, so two thumbs can hold a pedal and turn the wheel at once. The functions
// without an id read the mouse.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Transform.h"

namespace engine {

struct PointerState {
  Vec2 position{0, 0};
  bool held = false;
  bool pressed = false;
  bool released = false;
};

class Input {
 public:
  static constexpr int kMouse = 0;
  static constexpr int kMaxTouches = 5;
  static constexpr int kPointerCount = kMaxTouches + 1;

  static Vec2 PointerPosition(int id = kMouse) { return pointers_[Slot(id)].position; }
  static bool PointerHeld(int id = kMouse) { return pointers_[Slot(id)].held; }
  static bool PointerPressedThisFrame(int id = kMouse) { return pointers_[Slot(id)].pressed; }
  static bool PointerReleasedThisFrame(int id = kMouse) { return pointers_[Slot(id)].released; }
  // The pointers that are held or were released this frame, by ascending id.
  static std::vector<int> ActivePointers();
  static float ScrollDelta() { return scroll_; }
  static bool KeyHeld(const std::string& key) { return keysHeld_.contains(key); }
  static bool KeyPressedThisFrame(const std::string& key) { return keysPressed_.contains(key); }
  static bool KeyReleasedThisFrame(const std::string& key) { return keysReleased_.contains(key); }
  // Any key or pad button, or any pointer, pressed in this frame.
  static bool AnyPressedThisFrame();
  // A gamepad's analogue controls: "LeftStickX" and "LeftStickY" in -1..1 (right and up
  // positive), "LeftTrigger" and "RightTrigger" in 0..1; 0 when no pad reports them. The
  // d-pad and buttons arrive as keys ("DPadLeft", "DPadRight", "DPadUp", "DPadDown", "PadA" ..
  // "PadY").
  static float Axis(const std::string& name);
  // The names Axis knows from a gamepad.
  static constexpr std::array<const char*, 4> kPadAxes = {"LeftStickX", "LeftStickY", "LeftTrigger",
                                                          "RightTrigger"};

  // The whole key and axis state, for a recorder that writes down what the game read.
  static const std::set<std::string>& KeysHeld() { return keysHeld_; }
  static const std::set<std::string>& KeysPressedThisFrame() { return keysPressed_; }
  static const std::set<std::string>& KeysReleasedThisFrame() { return keysReleased_; }
  static const std::map<std::string, float, std::less<>>& Axes() { return axes_; }

  static Vec2 ScreenSize() { return screen_; }
  static void SetScreenSize(Vec2 size) { screen_ = size; }

  // Feeding, for the window and the scenario runner.
  static void MovePointer(Vec2 position) { pointers_[kMouse].position = position; }
  static void PressPointer() { Press(kMouse); }
  static void ReleasePointer() { Release(kMouse); }
  // A finger (id 1..kMaxTouches) touching, moving and lifting; a touch down on a held id
  // only moves it. Ids outside the range are a programmer's mistake (asserted).
  static void TouchDown(int id, Vec2 position);
  static void TouchMove(int id, Vec2 position);
  static void TouchUp(int id);
  static void Scroll(float delta) { scroll_ += delta; }
  static void PressKey(const std::string& key);
  static void ReleaseKey(const std::string& key);
  static void SetAxis(const std::string& name, float value) { axes_[name] = value; }
  // Clears the this-frame flags; the frame loop calls it after each frame.
  static void EndFrame();
  // Releases everything and restores the default 1280x720 screen.
  static void Reset();

 private:
  static int Slot(int id);
  static int TouchSlot(int id);
  static void Press(int id);
  static void Release(int id);

  static inline std::array<PointerState, kPointerCount> pointers_{};
  static inline Vec2 screen_{1280, 720};
  static inline float scroll_ = 0;
  static inline std::set<std::string> keysHeld_, keysPressed_, keysReleased_;
  static inline std::map<std::string, float, std::less<>> axes_;
};

}  // namespace engine
