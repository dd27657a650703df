#pragma once
// The window's frame time from the real clock, held to a sane range: a stall (a window
// being dragged, a debugger) must not move the game by seconds in one frame.
#include <algorithm>
#include <chrono>

namespace app::render {

inline constexpr float kLongestFrame = 0.1f;

inline float ClampFrameDelta(double seconds) {
  return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(kLongestFrame)));
}

class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;

  // Seconds since the previous call (or since the clock was made), clamped.
  float Tick() {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return ClampFrameDelta(seconds);
  }
  double SecondsSinceLastTick() const {
    return std::chrono::duration<double>(Clock::now() - last_).count();
  }
  double SecondsSinceStart() const {
    return std::chrono::duration<double>(Clock::now() - start_).count();
  }

 private:
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_ = start_;
};

}  // namespace app::render
