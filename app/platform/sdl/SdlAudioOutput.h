#pragma once
// The desktop's sound card, through SDL: opened for as long as this lives, it asks the
// mixer for samples on SDL's audio thread. Without a sound card (a server, CI) it says so
// once on standard error and the game plays on silent.
#include <string>

#include "app/audio/AudioOutput.h"
#include "app/audio/Mixer.h"

namespace app::platform {

class SdlAudioOutput final : public audio::AudioOutput {
 public:
  // `mixer` must outlive this.
  explicit SdlAudioOutput(audio::Mixer& mixer);
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput() override;

  bool Playing() const override { return device_ != 0; }
  // Why the device could not be opened; empty when it is open.
  const std::string& Failure() const { return failure_; }

 private:
  static void Fill(void* mixer, unsigned char* stream, int bytes);
  void Open();

  audio::Mixer& mixer_;
  bool subsystem_ = false;
  unsigned device_ = 0;
  std::string failure_;
};

}  // namespace app::platform
