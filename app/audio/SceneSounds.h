#pragma once
// What the active scene sounds like this frame, read from the engine's state: every audio
// source (quieter the farther it is from the main camera), a screech from each car whose
// tyres slide sideways, the parking sensors' beeps, a click for each button press and a
// coin when the wallet's dollars go up.
#include <cstdint>
#include <optional>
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
  // Clicks and payouts from before this is made are not heard.
  SceneSounds();

  std::vector<Sound> Collect(engine::Scene* scene);

 private:
  void AddSources(engine::Scene& scene, std::vector<Sound>& sounds) const;
  void AddScreeches(engine::Scene& scene, std::vector<Sound>& sounds) const;
  void AddClick(std::vector<Sound>& sounds);
  void AddCoin(std::vector<Sound>& sounds);

  SensorBeeps beeps_;
  int clicks_;
  std::optional<std::int32_t> dollars_;
  int coins_ = 0;
};

}  // namespace app::audio
