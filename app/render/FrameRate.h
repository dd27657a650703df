#pragma once
// The window's frames per second and frame time, averaged over about half a second so the
// readout stays still enough to read.
#include <cstdio>
#include <string>

namespace app::render {

class FrameRate {
 public:
  static constexpr double kWindow = 0.5;  // seconds each reading averages

  // One frame that took `seconds`, on the real clock.
  void Count(double seconds) {
    ++frames_;
    seconds_ += seconds;
    totalFrames_ += 1;
    totalSeconds_ += seconds;
    if (seconds_ >= kWindow) {
      reading_ = Reading(frames_, seconds_);
      frames_ = 0;
      seconds_ = 0;
    }
  }
  // "60 fps  16.7 ms" for the last reading; empty before the first.
  const std::string& Text() const { return reading_; }
  // The same over every frame counted.
  std::string Overall() const { return Reading(totalFrames_, totalSeconds_); }

 private:
  static std::string Reading(long frames, double seconds) {
    if (frames <= 0 || seconds <= 0) return "";
    char text[48];
    std::snprintf(text, sizeof text, "%.0f fps  %.1f ms", frames / seconds,
                  1000 * seconds / frames);
    return text;
  }

  long frames_ = 0, totalFrames_ = 0;
  double seconds_ = 0, totalSeconds_ = 0;
  std::string reading_;
};

}  // namespace app::render
