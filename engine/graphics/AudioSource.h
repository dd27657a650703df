#pragma once
// Plays a clip at its object. It counts as playing from Play() until the clip's length
// of game time has passed, or until Stop() when it loops. Deactivating the object stops it.
#include "engine/Component.h"
#include "engine/graphics/AudioClip.h"
#include "engine/graphics/Playback.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  float pitch = 1;  // for the front-end's sound; the playing time is the clip's length
  bool loop = false;
  // A spatial source is fainter the farther it is from the listener; the UI's sounds are
  // not, and are heard alike wherever the camera is.
  bool spatial = true;

  // Starts the clip from its beginning, also when it is already playing.
  void Play() { playback_.Start(); }
  void Stop() { playback_.Stop(); }
  bool IsPlaying() const { return playback_.IsPlaying(clip.length, loop); }
  // Seconds since Play(), while playing.
  float PlaybackTime() const { return playback_.Elapsed(clip.length, loop); }
  // How many times Play() was called.
  int PlayCount() const { return playback_.Starts(); }

  void OnDisabled() override { Stop(); }
  void Describe(nlohmann::json& out) const override;

 private:
  Playback playback_;
};

}  // namespace engine
