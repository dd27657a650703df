/*
 * Fills the lines with the wording the on-screen schemes share, then overwrites what the given
 * scheme words differently.
 */
#include "kits/vehicle/ControlsHelp.h"

namespace vehicle {

std::array<std::string, kControlsHelpLines> ControlsHelp(ControlScheme scheme) {
  std::array<std::string, kControlsHelpLines> help{"", "", "HAND-BRAKE: HANDBRAKE button or space",
                                                   "VIEW: CAMERA button, C or pad Y"};
  // A value outside the enum matches no case and leaves the steering and gas lines empty, so a new
  // scheme needs its own case here.
  switch (scheme) {
    case ControlScheme::SteeringWheel:
      help[0] = "STEER: drag the wheel round";
      help[1] = "GAS pedal to go, BRAKE to stop, hold it to reverse";
      break;
    case ControlScheme::Arrows:
      help[0] = "STEER: the left and right arrows";
      help[1] = "GAS to go, BRAKE to stop, hold it to reverse";
      break;
    case ControlScheme::KeysOnly:
      help[0] = "STEER: A / D or the left and right keys";
      help[1] = "GAS: W or up, BRAKE: S or down, hold to reverse";
      help[2] = "HAND-BRAKE: space (pad A)";
      break;
  }
  return help;
}

}  // namespace vehicle
