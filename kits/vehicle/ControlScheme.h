#pragma once
// Which on-screen controls the input component shows, as saved under "ControlType". The
// keyboard and a gamepad drive the car in every scheme.
namespace vehicle {

enum class ControlScheme {
  SteeringWheel = 0,  // the steering wheel and the two pedals
  Arrows = 1,         // left, right, gas and brake buttons
  KeysOnly = 3,       // no on-screen control
};

}  // namespace vehicle
