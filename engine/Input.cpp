#include "engine/Input.h"

namespace engine {

void Input::PressPointer() {
  if (!held_) pressed_ = true;
  held_ = true;
}

void Input::ReleasePointer() {
  if (held_) released_ = true;
  held_ = false;
}

void Input::PressKey(const std::string& key) {
  if (keysHeld_.insert(key).second) keysPressed_.insert(key);
}

void Input::ReleaseKey(const std::string& key) {
  if (keysHeld_.erase(key)) keysReleased_.insert(key);
}

float Input::Axis(const std::string& name) {
  const auto found = axes_.find(name);
  return found == axes_.end() ? 0.0f : found->second;
}

void Input::EndFrame() {
  pressed_ = released_ = false;
  scroll_ = 0;
  keysPressed_.clear();
  keysReleased_.clear();
}

void Input::Reset() {
  EndFrame();
  held_ = false;
  keysHeld_.clear();
  axes_.clear();
  pointer_ = {0, 0};
  screen_ = {1280, 720};
}

}  // namespace engine
