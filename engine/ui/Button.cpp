/*
 * Keeps the click listeners in a list of id and function pairs, which Click walks in order.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include "engine/Lifecycle.h"

namespace engine {

int Button::AddClickListener(std::function<void()> listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void Button::RemoveClickListener(int id) {
  // An unknown or already removed id matches nothing and leaves the list as it is.
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Button::RemoveAllListeners() {
  listeners_.clear();
}

void Button::Click() {
  if (!interactable || !IsActiveAndEnabled()) return;
  // A copy, so listeners may add or remove listeners (or disable this button) mid-click.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) Lifecycle::Call(*this, "click", listener);
}

Button::VisualState Button::State() const {
  // Tested before pressed_, so a button that becomes non-interactable during a press shows
  // Disabled at once.
  if (!interactable) return VisualState::Disabled;
  return pressed_ ? VisualState::Pressed : VisualState::Normal;
}

void Button::Describe(nlohmann::json& out) const {
  out["interactable"] = interactable;
}

}  // namespace engine
