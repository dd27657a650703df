#pragma once
// The window's sound output: SDL's audio device, fed by a SoundMixer. Only the window
// opens one; headless runs never do. Without a sound card the game plays on silently.
#include <SDL2/SDL.h>

#include <string>

#include "app/audio/SoundMixer.h"

namespace app::audio {

class SoundDevice {
 public:
  // Opens the default output, or says why not in Failure().
  explicit SoundDevice(SoundMixer& mixer);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  bool Open() const { return device_ != 0; }
  const std::string& Failure() const { return failure_; }

 private:
  static void Feed(void* mixer, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  std::string failure_;
};

}  // namespace app::audio
