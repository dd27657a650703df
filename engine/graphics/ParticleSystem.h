#pragma once
// A burst of particles at its object, drawn by the front-end in its colour. It counts as
// playing from Play() until its duration has passed, or until Stop() when it loops.
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  float duration = 1;  // seconds of game time
  bool loop = false;
  Color color;
  float size = 0.2f;  // of one particle, local units

  // Starts a burst, restarting one that is playing.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Seconds since Play(), while playing.
  float PlaybackTime() const;
  // How many times Play() was called.
  int PlayCount() const { return playCount_; }

  void OnDisabled() override { Stop(); }
  void Describe(nlohmann::json& out) const override;

 private:
  bool playing_ = false;
  double startedAt_ = 0;
  int playCount_ = 0;
};

}  // namespace engine
