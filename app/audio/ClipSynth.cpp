#include "app/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace app::audio {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr float kPeak = 0.8f;  // leaves the mixer room for several voices at once

// The same noise on every run, so a clip sounds alike each time the game starts.
class Noise {
 public:
  float Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(state_ >> 40) / static_cast<float>(1 << 23) - 1.0f;
  }

 private:
  std::uint64_t state_ = 0x9e3779b97f4a7c15ull;
};

// A frequency near `hz` that fits a whole number of times into `length`, so a loop of
// that length joins up.
double WholeCycles(double hz, double length) {
  return std::max(1.0, std::round(hz * length)) / length;
}

std::vector<float> Sample(float length, int sampleRate, const std::function<float(double)>& at) {
  const auto count = static_cast<std::size_t>(std::max(0.0f, std::round(length * sampleRate)));
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = at(static_cast<double>(i) / sampleRate);
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  if (peak > 0)
    for (float& sample : samples) sample *= kPeak / peak;
  return samples;
}

// A struck sound: a 2 ms attack, then dying away over `decay` seconds, faded to nothing
// by the clip's end.
double Strike(double t, double decay, double length) {
  const double attack = std::min(1.0, t / 0.002);
  const double tail = std::clamp((length - t) / (0.1 * length), 0.0, 1.0);
  return attack * std::exp(-t / decay) * tail;
}

// Four cylinders: the crank's harmonics, with the firing pulses beating at half the
// fundamental; every part fits the loop's length.
std::vector<float> EngineLoop(float length, int sampleRate) {
  const double crank = WholeCycles(35, length), fundamental = 2 * crank;
  static constexpr double harmonics[] = {1.0, 0.6, 0.45, 0.3, 0.2, 0.12};
  return Sample(length, sampleRate, [&](double t) {
    double wave = 0;
    for (int h = 0; h < 6; ++h) wave += harmonics[h] * std::sin(kTau * fundamental * (h + 1) * t);
    return static_cast<float>(wave * (0.8 + 0.2 * std::sin(kTau * crank * t)));
  });
}

struct Material {
  std::vector<double> partials;  // Hz
  double decay;                  // seconds
  float noise;                   // share of the knock that is noise
};

Material MaterialOf(const std::string& kind) {
  if (kind == "Bin") return {{170, 410}, 0.06, 0.5f};             // a hollow plastic thud
  if (kind == "Hydrant") return {{520, 1230, 1910}, 0.25, 0.1f};  // cast iron rings
  return {{300, 720, 1150}, 0.05, 0.35f};                         // a wooden knock
}

// "<Kind>Hit<N>": the N-th hit of a prop sounds a little higher or lower than the others.
std::vector<float> Hit(const std::string& kind, const std::string& number, float length,
                       int sampleRate) {
  const Material material = MaterialOf(kind);
  static constexpr double tunings[] = {0.89, 1.0, 1.12};  // hits 3, 1 and 2 (then round again)
  unsigned variant = 0;
  for (char digit : number) variant = (variant * 10 + static_cast<unsigned>(digit - '0')) % 3;
  const double tuning = tunings[variant];
  Noise noise;
  return Sample(length, sampleRate, [&](double t) {
    double tone = 0;
    for (std::size_t p = 0; p < material.partials.size(); ++p)
      tone += std::sin(kTau * material.partials[p] * tuning * t) / static_cast<double>(p + 1);
    const double knock = (1 - material.noise) * tone + material.noise * 2 * noise.Next();
    return static_cast<float>(knock * Strike(t, material.decay, length));
  });
}

// Rubber squealing: high partials wavering together, all fitting the loop.
std::vector<float> Screech(float length, int sampleRate) {
  const double wobble = WholeCycles(7, length);
  static constexpr double partials[] = {1700, 2150, 2600};
  return Sample(length, sampleRate, [&](double t) {
    double wave = 0;
    for (double hz : partials) {
      const double bend = 0.04 * hz / wobble;  // the pitch swings 4 % either way
      wave += std::sin(kTau * WholeCycles(hz, length) * t + bend * std::sin(kTau * wobble * t));
    }
    return static_cast<float>(wave);
  });
}

std::vector<float> Click(float length, int sampleRate) {
  return Sample(length, sampleRate, [&](double t) {
    return static_cast<float>(std::sin(kTau * 2000 * t) * Strike(t, 0.008, length));
  });
}

// Two bright notes, the second a fourth above the first.
std::vector<float> Coin(float length, int sampleRate) {
  constexpr double second = 0.08;
  return Sample(length, sampleRate, [&](double t) {
    const double hz = t < second ? 987.8 : 1318.5;
    const double since = t < second ? t : t - second;
    double wave = 0;
    for (int odd = 1; odd <= 5; odd += 2) wave += std::sin(kTau * hz * odd * t) / odd;
    return static_cast<float>(wave * Strike(since, t < second ? 0.05 : 0.12, length - (t - since)));
  });
}

// A parking sensor's pip: a pure high note, soft at both ends so it does not click.
std::vector<float> SensorBeep(float length, int sampleRate) {
  return Sample(length, sampleRate, [&](double t) {
    const double edges = std::clamp(std::min(t, length - t) / 0.005, 0.0, 1.0);
    return static_cast<float>(std::sin(kTau * 1850 * t) * edges);
  });
}

// The same note held, for the steady tone of an obstacle right at the bumper.
std::vector<float> SensorTone(float length, int sampleRate) {
  const double hz = WholeCycles(1850, length);
  return Sample(length, sampleRate,
                [&](double t) { return static_cast<float>(std::sin(kTau * hz * t)); });
}

std::vector<float> Tone(float length, int sampleRate) {
  return Sample(length, sampleRate, [&](double t) {
    return static_cast<float>(std::sin(kTau * 440 * t) * Strike(t, 0.3, length));
  });
}

}  // namespace

std::vector<float> SynthesiseClip(const std::string& name, float length, int sampleRate) {
  if (name == "EngineLoop") return EngineLoop(length, sampleRate);
  if (name == kScreechClip) return Screech(length, sampleRate);
  if (name == kClickClip) return Click(length, sampleRate);
  if (name == kCoinClip) return Coin(length, sampleRate);
  if (name == kSensorBeepClip) return SensorBeep(length, sampleRate);
  if (name == kSensorToneClip) return SensorTone(length, sampleRate);
  const std::size_t hit = name.rfind("Hit");
  if (hit != std::string::npos && hit > 0 && hit + 3 < name.size() &&
      std::all_of(name.begin() + hit + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return Hit(name.substr(0, hit), name.substr(hit + 3), length, sampleRate);
  return Tone(length, sampleRate);
}

}  // namespace app::audio
