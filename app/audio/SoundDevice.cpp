/*
 * Opens SDL's default output as mono float samples and lets its audio thread pull them from the
 * mixer through Feed. A failed step leaves its reason in failure_ and no device, and the
 * destructor undoes only the steps that succeeded, so the mixer must outlive this object.
 */
#include "app/audio/SoundDevice.h"

#include "app/audio/Synth.h"

namespace app::audio {

SoundDevice::SoundDevice(SoundMixer& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure_ = SDL_GetError();
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;  // about 23 ms: short enough to follow the car, long enough not to starve
  wanted.callback = &SoundDevice::Feed;
  wanted.userdata = &mixer;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    failure_ = SDL_GetError();
    return;
  }
  // SDL opens a device paused; Feed is not called for sound until this.
  SDL_PauseAudioDevice(device_, 0);
}

SoundDevice::~SoundDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Feed(void* mixer, Uint8* stream, int bytes) {
  // Mono, so one float is one frame: 4096 bytes make 1024 frames.
  static_cast<SoundMixer*>(mixer)->Fill(reinterpret_cast<float*>(stream),
                                        bytes / static_cast<int>(sizeof(float)));
}

}  // namespace app::audio
