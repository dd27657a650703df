#pragma once
// Plays a clip at its object. It counts as playing from Play() until the clip's length
// of game time has passed, or until Stop() when it loops. Deactivating the object stops it.
#include "engine/Component.h"
#include "engine/graphics/AudioClip.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  float pitch = 1;  // for the front-end's sound; the playing time is the clip's length
  bool loop = false;

  // Starts the clip from its beginning, also when it is already playing.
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
