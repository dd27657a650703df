#pragma once
// The game ships no sound files: every clip is made here from its name. The props' hits
// ("BinHit1", "HydrantHit2", "CrateHit3", ...), the car's "EngineLoop" and the window's
// own "TyreScreech", "Click", "Coin", "SensorBeep" and "SensorTone" each have a sound of
// their own; any other name
// gets a plain tone, so a clip the content adds later is still heard.
#include <string>
#include <vector>

namespace app::audio {

inline constexpr const char* kScreechClip = "TyreScreech";
inline constexpr float kScreechLength = 1.0f;  // seconds; it loops
inline constexpr const char* kClickClip = "Click";
inline constexpr float kClickLength = 0.05f;
inline constexpr const char* kCoinClip = "Coin";
inline constexpr float kCoinLength = 0.4f;
inline constexpr const char* kSensorBeepClip = "SensorBeep";
inline constexpr float kSensorBeepLength = 0.07f;
inline constexpr const char* kSensorToneClip = "SensorTone";
inline constexpr float kSensorToneLength = 0.5f;  // it loops

// Mono samples in -1..1, `length` seconds long at `sampleRate`. A looping clip's end
// runs on into its start without a step.
std::vector<float> SynthesiseClip(const std::string& name, float length, int sampleRate);

}  // namespace app::audio
