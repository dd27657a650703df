#pragma once
// The game's sounds, made by the program itself at start-up, so no sound files ship: the
// car's engine (a loop of whole waves, so it repeats without a click), the props' knocks,
// the UI's click and the coin chime of a payout. Mono samples of -1..1.
#include <string>
#include <vector>

namespace app::audio {

inline constexpr int kSampleRate = 44100;

// The sound of the clip called `name`, `length` seconds long. "EngineLoop", "Click" and
// "Coin" have sounds of their own; any other name is a knock whose tone follows the name,
// so each prop kind and each of its clips sounds a little different.
std::vector<float> Synthesize(const std::string& name, float length);

}  // namespace app::audio
