#pragma once
// Game time. Advanced only by the frame loop: a fixed step in headless runs, the real
// clock in the window. Frame 1 runs at time 0; every later frame adds its delta first.

namespace engine {

// Waits and timed runs on game time allow for the rounding of a sum of fixed steps, so a
// wait of 2 s at 1/60 s ends in the same frame on every machine.
inline constexpr double kGameTimeTolerance = 1e-6;

class Time {
 public:
  static double Now() { return now_; }          // seconds of game time at this frame
  static float DeltaTime() { return delta_; }   // seconds since the previous frame
  static long FrameCount() { return frames_; }  // frames begun so far, 1 in the first

  static void BeginFrame(float delta);
  static void Reset();

 private:
  static inline double now_ = 0;
  static inline float delta_ = 0;
  static inline long frames_ = 0;
};

}  // namespace engine
