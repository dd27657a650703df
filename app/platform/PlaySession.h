#pragma once
// A session of play, the same on every platform: the save store opened (GameSession), the
// game's first scene shown, then frames: the player's input in, a step of the game on the
// real clock, its sound and its picture out.
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "app/audio/GameAudio.h"
#include "app/platform/FrameWatcher.h"
#include "app/platform/Platform.h"
#include "app/render/FrameClock.h"
#include "app/render/FrameRate.h"
#include "app/render/FrameRenderer.h"

namespace app::platform {

class PlaySession {
 public:
  struct Settings {
    std::filesystem::path store;
    Korvane::GameSettings game;
    bool muted = false;
    bool showFps = false;  // the frame rate in a corner of the picture
  };

  // Draws in the platform's current context. Resets the engine and opens the store (throws
  // engine::PreferenceStoreError); the first scene waits for Start.
  PlaySession(Platform& platform, Settings settings);
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  engine::PreferenceStore& Store() { return session_.Store(); }
  // Loads the first scene. `watcher`, when given, sees every frame from then on and must
  // outlive the frames.
  void Start(FrameWatcher* watcher = nullptr);
  // One frame; false, with nothing run, once the platform is closing.
  bool Frame();

  // After the last frame: the scene torn down (its last hooks may still save) and the store
  // closed. Returns why the last commit failed, if it did.
  std::optional<std::string> Close() { return session_.Close(); }
  // For a frame that broke off part-way: no hook may run on its state, so only the store
  // is closed, with what the last whole frame committed.
  std::optional<std::string> Abandon() { return session_.CloseWithoutTearDown(); }

  // The frames per second over the whole session.
  std::string OverallRate() const { return rate_.Overall(); }

 private:
  // Before the session: its store and content start from a reset engine.
  struct FreshEngine {
    FreshEngine();
  };

  Platform& platform_;
  render::FrameRenderer renderer_;
  FreshEngine engine_;
  GameSession session_;
  audio::GameAudio audio_;
  FrameWatcher* watcher_ = nullptr;
  render::FrameClock clock_;
  render::FrameRate rate_;
  bool showFps_;
};

}  // namespace app::platform
