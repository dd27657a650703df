#pragma once
// Checks of the parking assists of the city scene (the camera views, the reversing guide
// lines), each against the rule the player relies on rather than against numbers:
//   expect camera-view chase|top|rear
//   expect guide-lines hidden|shown [straight|left|right]
namespace app::scenario {

void RegisterAssistChecks();

}  // namespace app::scenario
