#pragma once
// Scenario commands of the career levels:
//   level target    puts the player's car at rest in the middle of the current level's
//                   parking target, facing along it (the car is the scene's PlayerCar,
//                   else its first active car controller)
namespace app::scenario {

// Safe to call more than once.
void RegisterLevelCommands();

}  // namespace app::scenario
