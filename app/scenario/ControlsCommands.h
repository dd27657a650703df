#pragma once
// Scenario command of the driving controls: `controls steer|arrows|keyboard`.
namespace app::scenario {

void RegisterControlsCommands();

}  // namespace app::scenario
