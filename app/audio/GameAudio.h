#pragma once
// The window's sound: each frame the active scene's sounds go to the mixer, which plays
// them on the sound card. M mutes and unmutes. Headless runs make none of this.
#include <SDL2/SDL_events.h>

#include "app/audio/AudioDevice.h"
#include "app/audio/Mixer.h"
#include "app/audio/SceneSounds.h"

namespace app::audio {

class GameAudio {
 public:
  // Opens the sound card; without one it writes a single warning to standard error.
  explicit GameAudio(bool muted);

  // After each frame of the game.
  void Frame();
  // Whether the event was the mute key, which it then toggles.
  bool HandleKey(const SDL_Event& event);

  bool Muted() const { return mixer_.Muted(); }

 private:
  Mixer mixer_;
  AudioDevice device_;
  SceneSounds scene_;
};

}  // namespace app::audio
