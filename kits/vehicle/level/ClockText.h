#pragma once
// The level clock's time as the labels show it and the result keys keep it: whole
// minutes and the seconds left over, "MM:SS" with both parts at least two digits.
#include <string>

namespace vehicle {

struct ClockTime {
  int minutes = 0;
  float seconds = 0;  // 0 .. below 60, with fraction
};

// The clock as it reads: equal for two times that show the same text.
struct ClockFace {
  int minutes = 0;
  int seconds = 0;
  bool operator==(const ClockFace&) const = default;
};

// Negative time reads as none left.
ClockTime SplitClock(float secondsLeft);
ClockFace FaceOf(float secondsLeft);
std::string FormatClock(ClockFace face);
// The seconds taken down to whole ones: 89.5 s left shows "01:29".
std::string FormatClock(float secondsLeft);

}  // namespace vehicle
