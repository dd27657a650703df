#pragma once
// What the game sounds like at this moment, from the engine's state only: each playing
// audio source's clip at its volume and pitch (the engine loop follows the car's speed),
// quieter the farther it is from the camera; a click when a button is pressed; a coin
// chime when the balance grows. The main thread listens once a frame; the sound device's
// thread mixes in between.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace app::audio {

class SoundMixer {
 public:
  // Makes the engine loop, the click and the coin up front; knocks when first heard.
  SoundMixer();

  // Takes in the scene's state of this frame. No scene quietens everything.
  void Listen(const engine::Scene* scene);
  // Mixes `frames` mono samples into `out`, moving the sounds on.
  void Fill(float* out, int frames);

  void SetMuted(bool muted);
  bool Muted() const;

 private:
  using Samples = std::shared_ptr<const std::vector<float>>;
  struct Voice {
    Samples samples;
    double position = 0;  // in samples of the clip
    float pitch = 1;
    float volume = 1;
    bool loop = false;
  };
  struct SourceVoice {
    Voice voice;
    std::string clip;
    int playCount = 0;
  };
  Samples ClipSamples(const std::string& name, float length);
  void Start(const std::string& name, float volume);
  static bool Advance(Voice& voice, float* out, int frames);

  mutable std::mutex lock_;
  bool muted_ = false;
  std::map<std::string, Samples> clips_;
  std::map<const engine::AudioSource*, SourceVoice> sources_;
  std::vector<Voice> oneShots_;
  std::vector<const engine::Button*> pressed_;
  int dollars_ = -1;  // the balance last frame; -1 before the first
};

}  // namespace app::audio
