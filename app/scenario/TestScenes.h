#pragma once
// Small scenes for the runner's own scenarios (scenarios/*.scn), named "Test...": buttons,
// a covered button, a slider, an inactive object, saved data, a routine, a web request,
// the device clock and the input, and components that fail on purpose. Registered by
// `run` only, so the game's flow never reaches them.
namespace app::scenario {

// Every test scene; safe to call more than once.
void RegisterTestScenes();

// One per file.
void RegisterTestButtonsScene();
void RegisterTestBehaviourScenes();
void RegisterTestDeviceScenes();

}  // namespace app::scenario
