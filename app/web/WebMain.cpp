// The game in a browser's page: the canvas with its WebGL 2 context, the page's events, and
// the save store on the page's IndexedDB file system (mounted and read back by
// web/shell/save.js before this runs). The browser calls one frame per display refresh.
#include <emscripten.h>

#include <exception>

#include "app/GameSession.h"
#include "app/render/FrameClock.h"
#include "app/render/FrameRenderer.h"
#include "app/web/WebCanvas.h"
#include "app/web/WebInput.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace {

// The folder save.js keeps in the browser's storage.
constexpr const char* kStoreFile = "/save/prefs.db";

Korvane::GameSettings WebSettings() {
  Korvane::GameSettings settings;
  // The connectivity probe asks the page's own server.
  settings.probeUrl = "index.html";
  return settings;
}

// Before the session: the session's store and content start from a reset engine.
struct FreshEngine {
  FreshEngine() { engine::Engine::Reset(); }
};

struct WebGame {
  app::WebCanvas canvas;
  app::WebInput input{canvas};
  app::render::FrameRenderer renderer{app::render::FrameRenderer::InCurrentContext{}};
  FreshEngine engine;
  app::GameSession session{kStoreFile, WebSettings()};
  app::render::FrameClock clock;
};

void Frame(void* game) {
  auto& web = *static_cast<WebGame*>(game);
  try {
    web.canvas.Fit();
    const engine::Vec2 size = web.canvas.PictureSize();
    engine::Input::SetScreenSize(size);
    engine::Engine::Step(web.clock.Tick());
    web.renderer.RenderToScreen(engine::SceneManager::Active(), static_cast<int>(size.x),
                                static_cast<int>(size.y));
  } catch (const std::exception& error) {
    // The frame broke off part-way: no hook may run on its state, so only the store is
    // closed, with what the last whole frame committed.
    emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "the game stopped: %s", error.what());
    web.session.CloseWithoutTearDown();
    emscripten_cancel_main_loop();
  }
}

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
    engine::SceneManager::LoadNow(content::kFirstScene);
    emscripten_set_main_loop_arg(&Frame, game, 0, false);
  } catch (const std::exception& error) {
    emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "the game cannot start: %s", error.what());
    EM_ASM({ Module.showFailure(UTF8ToString($0)); }, error.what());
    return 1;
  }
  return 0;
}
