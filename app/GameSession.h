#pragma once
// What the window and the scenario runner set up around the game's frames: the save store
// (opened, attached to Preferences, closed at the end), the settings the game reads (the
// analytics queue beside the store by default), the channel guard and the game's
// content. Callers reset the engine first (engine::Engine::Reset), which also runs the
// device clock on game time.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "src/core/GameSettings.h"

namespace app {

class GameSession {
 public:
  // A corrupt or foreign store file is moved aside and the session starts empty, with a
  // warning in the engine log naming both files. Throws engine::PreferenceStoreError when
  // no store can be set up at `storeFile`: it cannot be written, or another process has it
  // open (engine::PreferenceStoreInUse).
  GameSession(const std::filesystem::path& storeFile, Korvane::GameSettings settings);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;
  ~GameSession();

  engine::PreferenceStore& Store() { return store_; }

  // Tears the active scene down (its last hooks may still save), then commits and closes
  // the store. Returns why the last commit failed, if it did. Later calls do nothing.
  std::optional<std::string> Close();
  // For a frame loop that broke off part-way: no hook may run on its half-updated state,
  // so the scene is left as it is and only the store is closed.
  std::optional<std::string> CloseWithoutTearDown();

 private:
  engine::PreferenceStore store_;
  bool open_ = true;
};

}  // namespace app
