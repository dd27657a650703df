#pragma once
// Small scenes for the runner's own scenarios (scenarios/*.scn), named "Test...": buttons,
// a covered button, a slider, an inactive object, saved data, a routine, a web request,
// the device clock and the input, components that fail on purpose, and a driving ground. Registered
// by `run` only, so the game's flow never reaches them.
namespace app::scenario {

// Every test scene; safe to call more than once.
void RegisterTestScenes();

// One per file.
void RegisterTestButtonsScene();
void RegisterTestBehaviourScenes();
void RegisterTestDeviceScenes();
void RegisterTestDrivingScene();

}  // namespace app::scenario
