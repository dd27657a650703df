#include "app/audio/GameAudio.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"

namespace app::audio {

GameAudio::GameAudio(bool muted, const AudioOutputOpener& open)
    : mixer_(kSampleRate), output_(open(mixer_)) {
  mixer_.SetMuted(muted);
}

void GameAudio::ReadKeys() {
  if (engine::Input::KeyPressedThisFrame(kMuteKey)) mixer_.SetMuted(!mixer_.Muted());
}

// While nothing takes the voices' samples, none are started.
void GameAudio::Frame() {
  if (output_->Playing()) mixer_.Update(scene_.Collect(engine::SceneManager::Active()));
  output_->Frame();
}

}  // namespace app::audio
