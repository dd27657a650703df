#include "app/ControlsOption.h"

namespace app {

std::optional<Korvane::Game::CustomMobileInputType> ParseControls(std::string_view name) {
  using Korvane::Game::CustomMobileInputType;
  if (name == "steer") return CustomMobileInputType::MobileSteer;
  if (name == "arrows") return CustomMobileInputType::MobileArrows;
  if (name == "keyboard") return CustomMobileInputType::Keyboard;
  return std::nullopt;
}

}  // namespace app
