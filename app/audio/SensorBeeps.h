#pragma once
// The parking sensors' sound: while the scene's ParkingSensors name a gap that sounds
// (kits/vehicle/ParkingSensors.h), a pip repeats, faster as the gap closes, from one
// every kSlowestBeep at the sensors' range to one every kFastestBeep at kSteadyGap;
// closer than that it is a steady tone.
#include <vector>

#include "app/audio/Sound.h"

namespace engine {
class Scene;
}

namespace app::audio {

inline constexpr float kSlowestBeep = 0.8f;  // seconds from one pip to the next
inline constexpr float kFastestBeep = 0.12f;
inline constexpr float kSteadyGap = 0.3f;  // metres

// The time from one pip to the next at `gap` metres, for sensors reaching `range`.
float BeepInterval(float gap, float range);

class SensorBeeps {
 public:
  // The sounds of this frame, at game time `now`.
  void Collect(engine::Scene& scene, double now, std::vector<Sound>& sounds);

 private:
  double lastBeep_ = -1e9;
  int beeps_ = 0;
  int tones_ = 0;
  bool toneOn_ = false;
};

}  // namespace app::audio
