#pragma once
// A burst of particles at its object, drawn by the front-end in its colour. It counts as
// playing from Play() until its duration has passed, or until Stop() when it loops.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/graphics/Playback.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  float duration = 1;  // seconds of game time
  bool loop = false;
  Color color;
  float size = 0.2f;  // of one particle, local units

  // Starts a burst, restarting one that is playing.
  void Play() { playback_.Start(); }
  void Stop() { playback_.Stop(); }
  bool IsPlaying() const { return playback_.IsPlaying(duration, loop); }
  // Seconds since Play(), while playing.
  float PlaybackTime() const { return playback_.Elapsed(duration, loop); }
  // How many times Play() was called.
  int PlayCount() const { return playback_.Starts(); }

  void OnDisabled() override { Stop(); }
  void Describe(nlohmann::json& out) const override;

 private:
  Playback playback_;
};

}  // namespace engine
