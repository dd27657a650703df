#pragma once
// What the driver asks of a car this frame, from whichever input the scene has.
namespace vehicle {

struct DriveInput {
  float throttle = 0;  // -1 (full reverse) .. 1 (full forward)
  float steer = 0;     // -1 (full left) .. 1 (full right)
  float brake = 0;     // 0 .. 1
  bool handbrake = false;
};

}  // namespace vehicle
