#pragma once
// The control schemes a driving scene can ask of the vehicle kit's input. There is no 2.
namespace Korvane::Game {

enum class CustomMobileInputType {
  MobileSteer = 0,   // on-screen steering wheel and pedals, no arrow buttons
  MobileArrows = 1,  // on-screen arrow buttons, no steering wheel
  Keyboard = 3,      // no on-screen control
};

}  // namespace Korvane::Game
