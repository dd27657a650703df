// The game in a browser's page (WebPlatform), with the save store on the page's IndexedDB
// file system (mounted and read back by web/shell/save.js before this runs). The page's
// address may ask for a silent start: `index.html?mute`, as `play --mute` does.
#include <emscripten.h>

#include <exception>

#include "app/platform/PlaySession.h"
#include "app/web/WebPlatform.h"
#include "engine/Log.h"

namespace {

// The folder save.js keeps in the browser's storage.
constexpr const char* kStoreFile = "/save/prefs.db";

bool AskedForMute() {
  return EM_ASM_INT({ return new URLSearchParams(location.search).has('mute') ? 1 : 0; }) != 0;
}

app::platform::PlaySession::Settings WebSettings() {
  Korvane::GameSettings game;
  // The connectivity probe asks the page's own server.
  game.probeUrl = "index.html";
  return {.store = kStoreFile, .game = std::move(game), .muted = AskedForMute()};
}

struct WebGame {
  app::WebPlatform platform;
  app::platform::PlaySession session{platform, WebSettings()};
};

}  // namespace

int main() {
  engine::Log::AddSink([](const engine::LogLine& line) {
    const int kind = line.level == engine::LogLevel::Error     ? EM_LOG_ERROR
                     : line.level == engine::LogLevel::Warning ? EM_LOG_WARN
                                                               : 0;
    emscripten_log(EM_LOG_CONSOLE | kind, "%s: %s", engine::ToString(line.level).data(),
                   line.text.c_str());
  });
  try {
    auto* game = new WebGame;  // lives as long as the page
    game->session.Start();
    game->platform.RunFrames([game] {
      try {
        return game->session.Frame();
      } catch (const std::exception& error) {
        // The frame broke off part-way: no hook may run on its state.
        emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "the game stopped: %s", error.what());
        game->session.Abandon();
        return false;
      }
    });
  } catch (const std::exception& error) {
    emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "the game cannot start: %s", error.what());
    EM_ASM({ Module.showFailure(UTF8ToString($0)); }, error.what());
    return 1;
  }
  return 0;
}
