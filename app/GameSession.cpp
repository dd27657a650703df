/*
 * Sets up what the game's frames rely on and takes it down at most once, with `open_` telling
 * whether that is still due. Preferences holds a pointer to the session's own store, so the store
 * is opened before it is attached and detached before it is closed. Close unloads the scene while
 * the store is still attached, then leaves the rest to CloseWithoutTearDown.
 */
#include "app/GameSession.h"

#include "content/Content.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "kits/analytics/KitSettings.h"
#include "src/core/ChannelGuard.h"

namespace app {
namespace {

engine::PreferenceStore OpenStore(const std::filesystem::path& file) {
  auto opened = engine::PreferenceStore::Open(file);
  if (opened.warning) engine::Log::Warning(*opened.warning);
  return std::move(opened.store);
}

// The local static makes this happen once per process, however many sessions are built.
void RegisterContentOnce() {
  static const bool registered = [] {
    content::RegisterContent();
    return true;
  }();
  (void)registered;
}

}  // namespace

GameSession::GameSession(const std::filesystem::path& storeFile, Korvane::GameSettings settings)
    : store_(OpenStore(storeFile)) {
  engine::Preferences::Attach(&store_);
  // Analytics queue beside the save store unless the program names another file.
  if (settings.analyticsFile.empty())
    settings.analyticsFile = analyticskit::QueueFileFor("", storeFile).string();
  Korvane::GameSettings::Current() = std::move(settings);
  Korvane::InstallChannelGuard();
  RegisterContentOnce();
}

GameSession::~GameSession() {
  Close();
}

std::optional<std::string> GameSession::Close() {
  if (open_) engine::SceneManager::Unload();
  return CloseWithoutTearDown();
}

std::optional<std::string> GameSession::CloseWithoutTearDown() {
  if (!open_) return std::nullopt;
  open_ = false;
  engine::Preferences::Attach(nullptr);
  return store_.Close();
}

}  // namespace app
