#pragma once
// The modules of scenario commands, each registering its own through CommandRegistry.h.
namespace app::scenario {

// Registers every module below; the runner calls it before reading a script. Safe to
// call more than once.
void RegisterScenarioCommands();

void RegisterTimeCommands();    // wait, frames
void RegisterInputCommands();   // click, slide, drag, pointer, scroll, key
void RegisterWorldCommands();   // pref, clock, culture, scene
void RegisterObjectChecks();    // expect shown/hidden/text/colour/interactable/value/position
void RegisterStateChecks();     // expect scene/pref/no-pref/log/no-log/opened
void RegisterOutputCommands();  // print, dump
void RegisterReplayCommands();  // frame, screen, axis, expect scene-digest
// Other modules declare theirs in their own header: SpineCommands.h (ads, loader, ad,
// banner, animation), ScreenshotCommand.h (screenshot, pixel checks), AnalyticsCommands.h
// (expect analytics), ControlsCommands.h (controls), CarCommands.h (car, expect
// car-upright/car-speed), LookChecks.h (expect material/local-position/rotation),
// LevelCommands.h (level target).

}  // namespace app::scenario
