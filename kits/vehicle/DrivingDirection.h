#pragma once
// Which way the driver is taking the car, as the parking assists read it: reversing while
// reverse is asked for or the car rolls backwards, driving forward while gas is asked
// for or it rolls forwards. A car whose controller is off (a level's end froze it) does
// neither.
namespace vehicle {

class CarController;

bool Reversing(const CarController& car);
bool DrivingForward(const CarController& car);

}  // namespace vehicle
