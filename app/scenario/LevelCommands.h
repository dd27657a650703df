#pragma once
// Scenario commands of the career levels:
//   level target [FORWARD [RIGHT [YAW]]]
//                   puts the player's car at rest in the middle of the current level's
//                   parking target, facing along it (the car is the scene's PlayerCar,
//                   else its first active car controller); moved FORWARD metres the way
//                   the bay faces and RIGHT metres to its right, turned YAW degrees more
namespace app::scenario {

// Safe to call more than once.
void RegisterLevelCommands();

}  // namespace app::scenario
