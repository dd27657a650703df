#pragma once
// A clickable control. The pointer presses it through a Graphic on its object or below
// it; a release over it clicks it (see PointerInput.h for the rules).
#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Button : public Component {
 public:
  enum class VisualState { Normal, Pressed, Disabled };

  bool interactable = true;

  // Listeners run in the order they were added. Returns an id for RemoveClickListener.
  int AddClickListener(std::function<void()> listener);
  void RemoveClickListener(int id);
  void RemoveAllListeners();

  // Runs every listener that was added when the click began, each on its own: one that
  // throws is logged as an error of this button and the others still run. Does nothing
  // while the button is not interactable or not active and enabled.
  void Click();

  // Disabled while not interactable; Pressed from a press on it until the release.
  VisualState State() const;

  void Describe(nlohmann::json& out) const override;

 private:
  friend class PointerDispatch;

  bool pressed_ = false;
  int nextListenerId_ = 1;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
};

}  // namespace engine
