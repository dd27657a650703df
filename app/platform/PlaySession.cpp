/*
 * Runs the game one frame at a time on whatever platform it is given. Frame takes input and
 * picture size first, then steps the engine, then updates the sound and draws, so both show the
 * state the step left behind. Start must come before the first Frame, as it loads the scene and
 * restarts the clock.
 */
#include "app/platform/PlaySession.h"

#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"

namespace app::platform {

PlaySession::FreshEngine::FreshEngine() {
  engine::Engine::Reset();
}

// Members are initialised in the order the header declares them, whatever the order here: the
// engine reset falls between renderer_ and session_.
PlaySession::PlaySession(Platform& platform, Settings settings)
    : platform_(platform),
      renderer_(render::FrameRenderer::InCurrentContext{}),
      session_(settings.store, std::move(settings.game)),
      audio_(settings.muted,
             [&platform](audio::Mixer& mixer) { return platform.OpenAudio(mixer); }),
      showFps_(settings.showFps) {}

void PlaySession::Start(FrameWatcher* watcher) {
  watcher_ = watcher;
  engine::SceneManager::LoadNow(content::kFirstScene);
  // The first frame's step runs from here, not from before the scene's loading.
  clock_ = render::FrameClock();
}

bool PlaySession::Frame() {
  if (!platform_.PumpEvents()) return false;
  const engine::Vec2 size = platform_.PictureSize();
  engine::Input::SetScreenSize(size);
  audio_.ReadKeys();
  // Read before Tick, which begins the next interval.
  const double frameSeconds = clock_.SecondsSinceLastTick();
  const float step = clock_.Tick();
  if (watcher_) watcher_->BeforeFrame(step);
  engine::Engine::Step(step);
  if (watcher_) watcher_->AfterFrame();
  audio_.Frame();
  if (showFps_) rate_.Count(frameSeconds);
  // Uses the size read before the step, so the game and its picture agree on it even if the window
  // changes meanwhile.
  renderer_.RenderToScreen(engine::SceneManager::Active(), static_cast<int>(size.x),
                           static_cast<int>(size.y), showFps_ ? rate_.Text() : "");
  platform_.Present();
  return true;
}

}  // namespace app::platform
