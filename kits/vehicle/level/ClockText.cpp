#include "kits/vehicle/level/ClockText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vehicle {

// Game time is a sum of float steps, so a whole second may arrive a hair early; it still
// shows as the whole second.
constexpr float kRounding = 1e-3f;

ClockTime SplitClock(float secondsLeft) {
  const float left = std::max(0.0f, secondsLeft);
  const int minutes = static_cast<int>(std::floor((left + kRounding) / 60));
  return {minutes, std::max(0.0f, left - static_cast<float>(minutes) * 60)};
}

ClockFace FaceOf(float secondsLeft) {
  const ClockTime time = SplitClock(secondsLeft);
  return {time.minutes, static_cast<int>(std::floor(time.seconds + kRounding))};
}

std::string FormatClock(ClockFace face) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", face.minutes, face.seconds);
  return text;
}

std::string FormatClock(float secondsLeft) {
  return FormatClock(FaceOf(secondsLeft));
}

}  // namespace vehicle
