#pragma once
// The driving control schemes by the names the command line and scenarios use: "steer"
// (on-screen wheel and pedals), "arrows" (on-screen arrow buttons), "keyboard" (none).
#include <optional>
#include <string_view>

#include "src/game/CustomMobileInputType.h"

namespace app {

inline constexpr const char* kControlsNames = "steer|arrows|keyboard";

std::optional<Korvane::Game::CustomMobileInputType> ParseControls(std::string_view name);
// The scheme's name, as ParseControls reads it.
std::string_view ControlsName(Korvane::Game::CustomMobileInputType scheme);

}  // namespace app
