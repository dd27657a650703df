// `parking-game play`: the game in an SDL2 window, drawn by the software renderer.
#include "app/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "app/GameSession.h"
#include "app/audio/GameAudio.h"
#include "app/render/FrameClock.h"
#include "app/render/FrameRenderer.h"
#include "app/render/WindowInput.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/prefs/StorePath.h"

namespace app {
namespace {

constexpr int kNoDisplay = 2;
constexpr int kSetUpFault = 2;
constexpr int kFailure = 1;
// The loop sleeps off what is left of a frame this long, so a fast machine does not spin.
constexpr double kShortestFrame = 1.0 / 60.0;

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

// SDL's video, and its gamepads when it can have them, for as long as this lives.
// Quitting all of SDL also closes the desktop services it connected to on the way (the
// session bus).
class SdlVideo {
 public:
  SdlVideo() : started_(SDL_Init(SDL_INIT_VIDEO) == 0) {
    if (started_ && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
      std::cerr << "parking-game play: no gamepads: " << SDL_GetError() << '\n';
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo() {
    if (started_) SDL_Quit();
  }
  bool Started() const { return started_; }

 private:
  bool started_;
};

bool HasDisplaySetting() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// SDL falls back to drivers that draw into memory when no desktop answers; a window
// there would play on unseen.
bool ShowsPictures(const char* driver) {
  const std::string name = driver ? driver : "";
  return name != "offscreen" && name != "dummy";
}

int NoDisplay(const std::string& why) {
  std::cerr << "parking-game play: cannot open a window: " << why
            << "\nTo play a scenario without a display, use `parking-game run SCRIPT`.\n";
  return kNoDisplay;
}

// The window with its picture: the surface the renderer draws and the texture it is
// shown through, both remade when the window's size changes.
class GameWindow {
 public:
  GameWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

  engine::Vec2 WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
  }
  engine::Vec2 PictureSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
  }

  // Draws the active scene and shows it. False when SDL cannot show pictures any more.
  bool Show(render::FrameRenderer& renderer) {
    const engine::Vec2 size = PictureSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (!surface_ || surface_->Width() != width || surface_->Height() != height) {
      surface_ = std::make_unique<render::Surface>(width, height);
      texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STREAMING, width, height));
      if (!texture_) return false;
    }
    renderer.Render(engine::SceneManager::Active(), *surface_);
    SDL_UpdateTexture(texture_.get(), nullptr, surface_->Bytes().data(), width * 4);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
    return true;
  }

 private:
  SdlHandle<SDL_Window> window_;
  SdlHandle<SDL_Renderer> renderer_;
  SdlHandle<SDL_Texture> texture_;
  std::unique_ptr<render::Surface> surface_;
};

// Frames on the real clock until the window is closed (or --quit-after has passed).
int PlayFrames(GameWindow& window, render::FrameRenderer& renderer, audio::GameAudio& audio,
               const PlayOptions& options) {
  render::WindowInput input;
  render::FrameClock clock;
  for (;;) {
    const engine::Vec2 windowSize = window.WindowSize(), pictureSize = window.PictureSize();
    SDL_Event event;
    bool closing = false;
    while (SDL_PollEvent(&event)) {
      audio.HandleKey(event);
      closing |= input.Handle(event, windowSize, pictureSize);
    }
    if (options.quitAfter && clock.SecondsSinceStart() >= *options.quitAfter) closing = true;
    if (closing) return 0;

    engine::Input::SetScreenSize(pictureSize);
    engine::Engine::Step(clock.Tick());
    audio.Frame();
    if (!window.Show(renderer)) {
      std::cerr << "parking-game play: the window cannot show pictures: " << SDL_GetError() << '\n';
      return kFailure;
    }
    const double spare = kShortestFrame - clock.SecondsSinceLastTick();
    if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
  }
}

}  // namespace

int RunWindow(const PlayOptions& options) {
  if (!HasDisplaySetting()) return NoDisplay("no display is set (DISPLAY and WAYLAND_DISPLAY)");
  const SdlVideo video;
  if (!video.Started()) return NoDisplay(SDL_GetError());
  if (!ShowsPictures(SDL_GetCurrentVideoDriver()))
    return NoDisplay("no desktop answered at the display that is set");

  SDL_Window* window = SDL_CreateWindow(
      "Parking Game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
      options.size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return NoDisplay(SDL_GetError());
  // The picture is drawn in software already and only copied to the window each frame,
  // so SDL's own software renderer is enough, and it needs no graphics driver.
  SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer) {
    SDL_DestroyWindow(window);
    return NoDisplay(SDL_GetError());
  }
  GameWindow gameWindow(window, sdlRenderer);

  const int console = engine::Log::AddSink([](const engine::LogLine& line) {
    std::cerr << engine::ToString(line.level) << ": " << line.text << '\n';
  });
  int status = kFailure;
  try {
    render::FrameRenderer renderer;
    engine::Engine::Reset();
    Korvane::GameSettings settings;
    settings.probeUrl = options.probeUrl;
    settings.controlType = options.controlType;
    GameSession session(engine::ResolveStorePath(options.store), std::move(settings));
    engine::SceneManager::LoadNow(content::kFirstScene);
    audio::GameAudio audio(options.mute);
    std::optional<std::string> saveFailure;
    try {
      status = PlayFrames(gameWindow, renderer, audio, options);
      saveFailure = session.Close();
    } catch (const std::exception& error) {
      // The frame broke off part-way: no hook may run on its state, so only the store is
      // closed, with what the last whole frame committed.
      std::cerr << "parking-game play: " << error.what() << '\n';
      saveFailure = session.CloseWithoutTearDown();
      status = kFailure;
    }
    if (saveFailure) {
      std::cerr << "parking-game play: the game could not be saved: " << *saveFailure << '\n';
      status = kFailure;
    }
  } catch (const engine::PreferenceStoreError& error) {
    // The save file cannot be used as it is (in use, read-only, ...): a set-up fault.
    std::cerr << "parking-game play: " << error.what() << '\n';
    status = kSetUpFault;
  } catch (const std::exception& error) {
    std::cerr << "parking-game play: " << error.what() << '\n';
    status = kFailure;
  }
  engine::Log::RemoveSink(console);
  return status;
}

}  // namespace app
