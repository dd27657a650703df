#pragma once
// The parking sensors' readouts on the right edge of the driving HUD, between the top
// buttons and the pedals (kits/vehicle/ParkingSensors.h):
//   ParkingSensors: the group, with the sensors' logic
//   FrontSensorArc1..3 (outermost first), FrontSensor (the gap, "0.8 m"),
//   SensorCar (the car between them), RearSensor, RearSensorArc1..3 (outermost last)
#include "engine/SceneObject.h"

namespace content {

void BuildSensorHud(engine::SceneObject& canvas);

}  // namespace content
