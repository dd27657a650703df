#pragma once
// Plays the frame's sounds as voices and mixes them into mono samples. The game's thread
// hands over each frame's sounds (Update); the sound card's thread takes samples (Mix).
//
// A voice starts for a sound that plays, and starts again when the sound's play count
// changes; it follows the sound's pitch and volume, and fades out quickly when the sound
// stops. A sound that is no longer named at all (its object was destroyed) keeps a
// one-shot clip playing to its end, so a prop's crash outlives the prop; a loop ends.
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "app/audio/Sound.h"

namespace app::audio {

// The rate the game's clips are made and mixed at.
inline constexpr int kSampleRate = 44100;

class Mixer {
 public:
  // The clips the game is known to play are made here, at start-up.
  explicit Mixer(int sampleRate);

  void Update(const std::vector<Sound>& sounds);
  // Fills `out` with the next samples; silence while muted (the voices play on unheard).
  void Mix(std::span<float> out);

  void SetMuted(bool muted);
  bool Muted() const;

  struct VoiceState {
    std::string clip;
    float pitch = 1;
    float volume = 0;
  };
  // The voices that sound now, not counting those fading out or played to their end.
  std::vector<VoiceState> Voices() const;
  int SampleRate() const { return sampleRate_; }

 private:
  using Clip = std::shared_ptr<const std::vector<float>>;
  struct Voice {
    const void* key;
    int plays;
    std::string name;
    Clip samples;
    bool loop;
    float pitch;
    float target;    // volume it heads for
    float gain = 0;  // volume now, moving to the target within a few milliseconds
    double position = 0;
    bool ending = false;  // fading out, then done
    bool orphan = false;  // its sound is gone: a one-shot plays out untouched
    bool done = false;    // silent; kept while its sound still plays, so it is not restarted
  };

  Clip ClipFor(const std::string& name, float length);
  void MixVoice(Voice& voice, std::span<float> out) const;

  const int sampleRate_;
  std::map<std::string, Clip> clips_;  // game thread only
  mutable std::mutex mutex_;           // guards what follows
  std::vector<Voice> voices_;
  bool muted_ = false;
};

}  // namespace app::audio
