/*
 * Computes each clip sample by sample from sines, noise and exponential decays, with no state kept
 * between calls. Synthesize picks the generator by name and falls back to a knock shaped by the
 * name's hash. Each generator sizes its buffer through Samples, so time in seconds is the index
 * divided by kSampleRate.
 */
#include "app/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace app::audio {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// A negative length gives no samples, and a fraction of a sample is cut off.
std::size_t Samples(float seconds) {
  return static_cast<std::size_t>(std::max(0.0f, seconds) * kSampleRate);
}

// Whole cycles only, so the loop's end meets its start.
std::vector<float> EngineLoop(float length) {
  std::vector<float> out(Samples(length));
  // A length of 0.25 s asks for 13.75 cycles, gets 14 and so hums at 56 Hz instead of 55. Very
  // short clips still get one cycle.
  const float cycles = std::max(1.0f, std::round(55.0f * length));
  const float base = cycles / std::max(length, 1e-3f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    float wave = 0;
    // A rough, buzzy hum: odd and even partials falling off, pulsed by the firing.
    for (int partial = 1; partial <= 8; ++partial)
      wave += std::sin(kTwoPi * base * partial * t) / (partial * 0.8f + 0.2f);
    // Swings the loudness between 0.5 and 1 at half the base frequency.
    const float firing = 0.75f + 0.25f * std::sin(kTwoPi * base * 0.5f * t);
    out[i] = 0.32f * wave * firing;
  }
  return out;
}

std::vector<float> Click(float length) {
  // A shorter request is lengthened to 0.04 s, by which time the decay has brought the click below
  // 3% of its starting level.
  std::vector<float> out(Samples(std::max(length, 0.04f)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    out[i] = 0.6f * std::sin(kTwoPi * 1800 * t) * std::exp(-t * 90);
  }
  return out;
}

// Two bright notes, the second higher, each ringing out.
std::vector<float> Coin(float length) {
  std::vector<float> out(Samples(std::max(length, 0.35f)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float first = std::sin(kTwoPi * 988 * t) * std::exp(-t * 12);
    // The second note has its own clock from 0.08 s, so it starts at zero phase and full strength.
    // Even with both notes at their peaks the sum stays within 0.45 * 1.4 = 0.63.
    const float late = t - 0.08f;
    const float second = late > 0 ? std::sin(kTwoPi * 1319 * late) * std::exp(-late * 9) : 0;
    out[i] = 0.45f * (t < 0.08f ? first : 0.4f * first + second);
  }
  return out;
}

// A knock: a falling thump under a burst of noise, both dying away.
std::vector<float> Knock(const std::string& name, float length) {
  std::vector<float> out(Samples(length));
  // Equal names give equal knocks within a run; the standard does not promise the same hash in
  // another. A seed of 500 gives a tone of 90 + 20 = 110 Hz and a decay of 10 + 3 = 13.
  const std::size_t seed = std::hash<std::string>{}(name);
  std::minstd_rand noise(static_cast<std::uint32_t>(seed));
  std::uniform_real_distribution<float> spread(-1, 1);
  const float tone = 90.0f + static_cast<float>(seed % 160);
  const float decay = 10.0f + static_cast<float>((seed / 160) % 14);
  float phase = 0, smoothed = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // The pitch falls from 2.5 times the tone towards the tone itself, so the phase is summed step
    // by step; multiplying a changing frequency by t would bend the pitch wrongly.
    phase += kTwoPi * tone * (1 + 1.5f * std::exp(-t * 30)) / kSampleRate;
    // Moves 35% of the way to each new random value, which takes the harshest highs off the noise.
    smoothed += 0.35f * (spread(noise) - smoothed);
    const float envelope = std::exp(-t * decay);
    out[i] = envelope * (0.55f * std::sin(phase) + 0.4f * smoothed * std::exp(-t * 25));
  }
  return out;
}

}  // namespace

std::vector<float> Synthesize(const std::string& name, float length) {
  if (name == "EngineLoop") return EngineLoop(length);
  if (name == "Click") return Click(length);
  if (name == "Coin") return Coin(length);
  return Knock(name, length);
}

}  // namespace app::audio
