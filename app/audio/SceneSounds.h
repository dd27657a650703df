#pragma once
// What the active scene sounds like this frame, read from the engine's state: every audio
// source (a spatial one quieter the farther it is from the main camera), a screech from
// each car whose tyres slide sideways and the parking sensors' beeps. The scene decides
// what else sounds: the clicks and the payout coin are audio sources that content places.
#include <vector>

#include "app/audio/SensorBeeps.h"
#include "app/audio/Sound.h"

namespace engine {
class Scene;
}

namespace app::audio {

// Full volume up to this distance from the listener; beyond it a sound falls off with
// the distance.
inline constexpr float kFullVolumeDistance = 8;  // metres
// The screech starts when the car slides sideways faster than this and is loudest at
// kLoudestSlide.
inline constexpr float kScreechSlide = 2;  // m/s
inline constexpr float kLoudestSlide = 7;  // m/s

class SceneSounds {
 public:
  std::vector<Sound> Collect(engine::Scene* scene);

 private:
  void AddSources(engine::Scene& scene, std::vector<Sound>& sounds) const;
  void AddScreeches(engine::Scene& scene, std::vector<Sound>& sounds) const;

  SensorBeeps beeps_;
};

}  // namespace app::audio
