#pragma once
// Scenario commands that drive the player's car: `car place`, `car drive`, and the checks
// `expect car-upright` and `expect car-speed`. The car is the active scene's object named
// PlayerCar, else the first active car controller's.
namespace app::scenario {

void RegisterCarCommands();

}  // namespace app::scenario
