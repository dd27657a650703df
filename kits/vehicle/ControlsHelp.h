#pragma once
// What the controls of a scheme are, a line each for a new player: steering, gas, brake
// and reverse, the hand-brake and the camera button.
#include <array>
#include <string>

#include "kits/vehicle/ControlScheme.h"

namespace vehicle {

inline constexpr int kControlsHelpLines = 4;

std::array<std::string, kControlsHelpLines> ControlsHelp(ControlScheme scheme);

}  // namespace vehicle
