#pragma once
// A run on game time, shared by sounds and particle bursts: it plays from Start() until
// its length has passed, or until Stop() when it loops.
#include "engine/Time.h"

namespace engine {

class Playback {
 public:
  void Start() {
    playing_ = true;
    startedAt_ = Time::Now();
    ++starts_;
  }
  void Stop() { playing_ = false; }
  bool IsPlaying(double length, bool loop) const {
    return playing_ && (loop || Time::Now() - startedAt_ < length - kGameTimeTolerance);
  }
  // Seconds since Start(), while playing.
  float Elapsed(double length, bool loop) const {
    return IsPlaying(length, loop) ? static_cast<float>(Time::Now() - startedAt_) : 0;
  }
  int Starts() const { return starts_; }

 private:
  bool playing_ = false;
  double startedAt_ = 0;
  int starts_ = 0;
};

}  // namespace engine
