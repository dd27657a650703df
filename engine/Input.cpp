/*
 * Turns press, move and release events into state the game can poll. Feeding calls set held flags,
 * which last until the release, and pressed and released flags, which last until EndFrame; a frame
 * must therefore read them between the two.
 */
#include "engine/Input.h"

#include <string>

#include "engine/Assert.h"

namespace engine {

int Input::Slot(int id) {
  ENGINE_ASSERT(id >= 0 && id < kPointerCount,
                "pointer id " + std::to_string(id) + " is out of range");
  // If the assertion handler returns, a bad id falls back to the mouse, keeping the array index in
  // range.
  return id >= 0 && id < kPointerCount ? id : kMouse;
}

// Rejects 0 as well, so a finger cannot drive the mouse; callers drop the event on -1.
int Input::TouchSlot(int id) {
  ENGINE_ASSERT(id >= 1 && id <= kMaxTouches,
                "touch id " + std::to_string(id) + " is out of range");
  return id >= 1 && id <= kMaxTouches ? id : -1;
}

// A pointer released this frame is listed although no longer held, so its release can still be
// handled.
std::vector<int> Input::ActivePointers() {
  std::vector<int> ids;
  for (int id = 0; id < kPointerCount; ++id)
    if (pointers_[id].held || pointers_[id].released) ids.push_back(id);
  return ids;
}

bool Input::AnyPressedThisFrame() {
  if (!keysPressed_.empty()) return true;
  for (const PointerState& pointer : pointers_)
    if (pointer.pressed) return true;
  return false;
}

void Input::Press(int id) {
  PointerState& pointer = pointers_[id];
  if (!pointer.held) pointer.pressed = true;
  pointer.held = true;
}

void Input::Release(int id) {
  PointerState& pointer = pointers_[id];
  // A press and release fed before the same frame leave both flags set, so a quick tap is not
  // lost.
  if (pointer.held) pointer.released = true;
  pointer.held = false;
}

void Input::TouchDown(int id, Vec2 position) {
  const int slot = TouchSlot(id);
  if (slot < 0) return;
  pointers_[slot].position = position;
  Press(slot);
}

void Input::TouchMove(int id, Vec2 position) {
  const int slot = TouchSlot(id);
  if (slot >= 0) pointers_[slot].position = position;
}

void Input::TouchUp(int id) {
  const int slot = TouchSlot(id);
  if (slot >= 0) Release(slot);
}

void Input::PressKey(const std::string& key) {
  // The insert succeeds only for a key not yet held, so keyboard repeat does not count as a new
  // press.
  if (keysHeld_.insert(key).second) keysPressed_.insert(key);
}

void Input::ReleaseKey(const std::string& key) {
  if (keysHeld_.erase(key)) keysReleased_.insert(key);
}

float Input::Axis(const std::string& name) {
  // Looking up with find keeps a mere read from adding the name to axes_.
  const auto found = axes_.find(name);
  return found == axes_.end() ? 0.0f : found->second;
}

// Positions, held flags and axes carry over to the next frame.
void Input::EndFrame() {
  for (PointerState& pointer : pointers_) pointer.pressed = pointer.released = false;
  scroll_ = 0;
  keysPressed_.clear();
  keysReleased_.clear();
}

void Input::Reset() {
  pointers_ = {};
  scroll_ = 0;
  keysHeld_.clear();
  keysPressed_.clear();
  keysReleased_.clear();
  axes_.clear();
  screen_ = {1280, 720};
}

}  // namespace engine
