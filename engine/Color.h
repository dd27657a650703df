/*
 * Converts by cutting the hue circle into six sectors, in each of which one channel is highest,
 * one lowest and one moves between them.
 */
#pragma once
// An RGBA colour with float channels in 0..1, and the standard HSV conversions.
#include <algorithm>
#include <cmath>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  friend bool operator==(const Color&, const Color&) = default;

  // Hue, saturation and value in 0..1; the result has alpha 1.
  static Color FromHSV(float h, float s, float v) {
    // Wraps the hue into one turn: 1.25 and -0.75 both become 0.25.
    h = h - std::floor(h);
    s = std::clamp(s, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    const float scaled = h * 6.0f;
    // A tiny negative hue can round up to exactly 1 when wrapped, giving 6 here; the modulo brings
    // it back to sector 0.
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    // Hue 0.25 at full saturation and value gives sector 1, f 0.5 and q 0.5, so the result is
    // (0.5, 1, 0).
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
      case 0:
        return {v, t, p, 1};
      case 1:
        return {q, v, p, 1};
      case 2:
        return {p, v, t, 1};
      case 3:
        return {p, q, v, 1};
      case 4:
        return {t, p, v, 1};
      default:
        return {v, p, q, 1};
    }
  }

  void ToHSV(float& h, float& s, float& v) const {
    const float high = std::max({r, g, b}), low = std::min({r, g, b});
    const float range = high - low;
    v = high;
    s = high > 0 ? range / high : 0;
    if (range <= 0) {
      // Grey has no hue; choosing 0 also avoids dividing by a zero range.
      h = 0;
    } else if (high == r) {
      h = (g - b) / range / 6.0f;
    } else if (high == g) {
      h = ((b - r) / range + 2) / 6.0f;
    } else {
      h = ((r - g) / range + 4) / 6.0f;
    }
    // Only the red branch can go negative: (1, 0, 1) gives -1/6, which becomes 5/6.
    if (h < 0) h += 1;
  }
};

}  // namespace engine
