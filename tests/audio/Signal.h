#pragma once
// Measures on mono samples for the sound tests.
#include <cmath>
#include <span>

namespace test {

// Upward crossings of zero: proportional to the pitch of a steady sound.
inline int RisingCrossings(std::span<const float> samples) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
  return crossings;
}

inline float Rms(std::span<const float> samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float sample : samples) sum += static_cast<double>(sample) * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

inline float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::fmax(peak, std::fabs(sample));
  return peak;
}

}  // namespace test
