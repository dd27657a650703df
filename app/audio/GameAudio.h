#pragma once
// The game's sound on a platform: each frame the active scene's sounds go to the mixer,
// which plays them on the platform's audio output. M mutes and unmutes. Headless runs make
// none of this.
#include <memory>

#include "app/audio/AudioOutput.h"
#include "app/audio/Mixer.h"
#include "app/audio/SceneSounds.h"

namespace app::audio {

// The key that mutes and unmutes, by the engine's name.
inline constexpr const char* kMuteKey = "m";

class GameAudio {
 public:
  // Opens the output; one that cannot play says so itself, once, and the game plays on
  // silent.
  GameAudio(bool muted, const AudioOutputOpener& open);

  // Once the frame's input is in engine::Input, before the frame runs: the mute key.
  void ReadKeys();
  // After each frame of the game.
  void Frame();

  bool Muted() const { return mixer_.Muted(); }

 private:
  Mixer mixer_;
  std::unique_ptr<AudioOutput> output_;
  SceneSounds scene_;
};

}  // namespace app::audio
