#include "app/platform/sdl/SdlAudioOutput.h"

#include <SDL2/SDL.h>

#include <iostream>

namespace app::platform {

SdlAudioOutput::SdlAudioOutput(audio::Mixer& mixer) : mixer_(mixer) {
  Open();
  if (!Playing()) std::cerr << "parking-game play: no sound: " << failure_ << '\n';
}

void SdlAudioOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure_ = SDL_GetError();
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = mixer_.SampleRate();
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;  // about 23 ms: short enough that a hit sounds with its frame
  wanted.callback = &SdlAudioOutput::Fill;
  wanted.userdata = &mixer_;
  // No changes allowed: SDL converts to what the card takes, so the mixer's format holds.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    failure_ = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* mixer, unsigned char* stream, int bytes) {
  static_cast<audio::Mixer*>(mixer)->Mix(
      {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

}  // namespace app::platform
