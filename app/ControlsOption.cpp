/*
 * Maps scheme names to the game's enum values and back by searching one table, so the two
 * directions agree.
 */
#include "app/ControlsOption.h"

#include <utility>

namespace app {
namespace {

using Korvane::Game::CustomMobileInputType;

// kControlsNames spells out the same names for help and errors, so a new row needs adding there
// too.
constexpr std::pair<std::string_view, CustomMobileInputType> kSchemes[] = {
    {"steer", CustomMobileInputType::MobileSteer},
    {"arrows", CustomMobileInputType::MobileArrows},
    {"keyboard", CustomMobileInputType::Keyboard},
};

}  // namespace

// The match is exact: "Steer" gives nullopt.
std::optional<CustomMobileInputType> ParseControls(std::string_view name) {
  for (const auto& [schemeName, scheme] : kSchemes)
    if (schemeName == name) return scheme;
  return std::nullopt;
}

std::string_view ControlsName(CustomMobileInputType scheme) {
  for (const auto& [name, known] : kSchemes)
    if (known == scheme) return name;
  return {};
}

}  // namespace app
