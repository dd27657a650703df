/*
 * Plays the mixer through SDL's default device, with SDL reached through functions loaded at run
 * time. Open either gets all the way to a running device or records why not and leaves nothing
 * half open, and the constructor then prints that reason instead of throwing. From there SDL's
 * audio thread calls Fill whenever it needs samples.
 */
#include "app/platform/sdl/SdlAudioOutput.h"

#include <iostream>

#include "app/platform/sdl/SdlLibrary.h"
#include "engine/services/SharedLibrary.h"

namespace app::platform {

SdlAudioOutput::SdlAudioOutput(audio::Mixer& mixer) : mixer_(mixer) {
  Open();
  if (!Playing()) std::cerr << "parking-game play: no sound: " << failure_ << '\n';
}

void SdlAudioOutput::Open() {
  try {
    // Called just to load the library here, where a missing one can be caught and turned into
    // silence.
    Sdl();
  } catch (const engine::LibraryMissing& missing) {
    failure_ = missing.what();
    return;
  }
  if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure_ = Sdl().GetError();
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
  device_ = Sdl().OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    // The message is copied before the subsystem is shut down, as later SDL calls may replace it.
    failure_ = Sdl().GetError();
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return;
  }
  Sdl().PauseAudioDevice(device_, 0);
}

// The device goes first, which ends the callbacks into the mixer. If SDL never loaded, both
// conditions are false and Sdl() is not called, so it cannot throw from here.
SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0) Sdl().CloseAudioDevice(device_);
  if (subsystem_) Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* mixer, unsigned char* stream, int bytes) {
  // SDL counts in bytes, the mixer in floats: 4096 bytes are 1024 samples.
  static_cast<audio::Mixer*>(mixer)->Mix(
      {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

}  // namespace app::platform
