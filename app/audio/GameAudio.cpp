#include "app/audio/GameAudio.h"

#include <iostream>

#include "engine/SceneManager.h"

namespace app::audio {

GameAudio::GameAudio(bool muted) : mixer_(kSampleRate), device_(mixer_) {
  mixer_.SetMuted(muted);
  if (!device_.IsOpen()) std::cerr << "parking-game play: no sound: " << device_.Failure() << '\n';
}

// Without a sound card nothing would take the voices' samples, so none are started.
void GameAudio::Frame() {
  if (device_.IsOpen()) mixer_.Update(scene_.Collect(engine::SceneManager::Active()));
}

bool GameAudio::HandleKey(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat || event.key.keysym.sym != SDLK_m) return false;
  mixer_.SetMuted(!mixer_.Muted());
  return true;
}

}  // namespace app::audio
