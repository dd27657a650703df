#pragma once
// The sound card, through SDL: opened for as long as this lives, it asks the mixer for
// samples on SDL's audio thread. Without a sound card (a server, CI) it says so once and
// the game plays on silent.
#include <string>

#include "app/audio/Mixer.h"

namespace app::audio {

inline constexpr int kSampleRate = 44100;

class AudioDevice {
 public:
  // `mixer` must outlive this.
  explicit AudioDevice(Mixer& mixer);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  bool IsOpen() const { return device_ != 0; }
  // Why the device could not be opened; empty when it is open.
  const std::string& Failure() const { return failure_; }

 private:
  static void Fill(void* mixer, unsigned char* stream, int bytes);

  Mixer& mixer_;
  bool subsystem_ = false;
  unsigned device_ = 0;
  std::string failure_;
};

}  // namespace app::audio
