// `parking-game play`: the game in an SDL2 window, drawn with OpenGL ES 3.0.
#include "app/Window.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <thread>

#include "app/ControlsOption.h"
#include "app/GameSession.h"
#include "app/SaveFile.h"
#include "app/StopSignals.h"
#include "app/audio/GameAudio.h"
#include "app/record/SessionRecorder.h"
#include "app/render/FrameClock.h"
#include "app/render/FrameRate.h"
#include "app/render/FrameRenderer.h"
#include "app/render/SdlLibrary.h"
#include "app/render/WindowInput.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/services/SharedLibrary.h"

namespace app {
namespace {

using render::Sdl;

constexpr int kNoDisplay = 2;
constexpr int kSetUpFault = 2;
constexpr int kFailure = 1;
// The loop sleeps off what is left of a frame this long, so a fast machine does not spin.
constexpr double kShortestFrame = 1.0 / 60.0;

constexpr int kNoGraphics = 2;

struct SdlDeleter {
  void operator()(SDL_Window* window) const { Sdl().DestroyWindow(window); }
};
template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

// SDL's video, and its gamepads when it can have them, for as long as this lives.
// Quitting all of SDL also closes the desktop services it connected to on the way (the
// session bus).
class SdlVideo {
 public:
  SdlVideo() : started_(StartVideo()) {
    if (started_ && Sdl().InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
      std::cerr << "parking-game play: no gamepads: " << Sdl().GetError() << '\n';
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo() {
    if (started_) Sdl().Quit();
  }
  bool Started() const { return started_; }

 private:
  // SIGINT and SIGTERM are the program's own (StopSignals.h), not a quit event of SDL's.
  static bool StartVideo() {
    Sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return Sdl().Init(SDL_INIT_VIDEO) == 0;
  }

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

int NoGraphics(const std::string& why) {
  std::cerr << "parking-game play: no OpenGL ES 3.0 context for the window: " << why
            << "\nThe game draws with OpenGL ES 3.0 (Mesa's llvmpipe will do: install "
               "libgl1-mesa-dri and libegl-mesa0).\n";
  return kNoGraphics;
}

// The window with its GL context, current on this thread for as long as this lives.
class GameWindow {
 public:
  GameWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow() { Sdl().GL_DeleteContext(context_); }

  engine::Vec2 WindowSize() const {
    int width = 0, height = 0;
    Sdl().GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
  }
  engine::Vec2 PictureSize() const {
    int width = 0, height = 0;
    Sdl().GL_GetDrawableSize(window_.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
  }

  // Draws the active scene, with `note` in a corner, and shows it.
  void Show(render::FrameRenderer& renderer, const std::string& note) {
    const engine::Vec2 size = PictureSize();
    renderer.RenderToScreen(engine::SceneManager::Active(), static_cast<int>(size.x),
                            static_cast<int>(size.y), note);
    Sdl().GL_SwapWindow(window_.get());
  }

 private:
  SdlHandle<SDL_Window> window_;
  SDL_GLContext context_;
};

// Frames on the real clock until the window is closed (or --quit-after has passed).
int PlayFrames(GameWindow& window, render::FrameRenderer& renderer, audio::GameAudio& audio,
               const PlayOptions& options, record::SessionRecorder* recorder) {
  render::WindowInput input;
  render::FrameClock clock;
  render::FrameRate rate;
  for (;;) {
    const engine::Vec2 windowSize = window.WindowSize(), pictureSize = window.PictureSize();
    if (options.beforeFrame) options.beforeFrame();
    SDL_Event event;
    bool closing = false;
    while (Sdl().PollEvent(&event)) {
      audio.HandleKey(event);
      closing |= input.Handle(event, windowSize, pictureSize);
    }
    if (options.quitAfter && clock.SecondsSinceStart() >= *options.quitAfter) closing = true;
    const std::optional<int> stop = StopSignal();
    if (closing || stop) {
      if (options.showFps) std::cerr << "parking-game play: " << rate.Overall() << '\n';
      if (!stop) return 0;
      std::cerr << "parking-game play: stopped by " << strsignal(*stop) << "; saving the game\n";
      return StoppedStatus(*stop);
    }

    engine::Input::SetScreenSize(pictureSize);
    const double frameSeconds = clock.SecondsSinceLastTick();
    const float step = clock.Tick();
    if (recorder) recorder->BeforeFrame(step);
    engine::Engine::Step(step);
    if (recorder) recorder->AfterFrame();
    audio.Frame();
    if (options.showFps) rate.Count(frameSeconds);
    window.Show(renderer, options.showFps ? rate.Text() : "");
    const double spare = kShortestFrame - clock.SecondsSinceLastTick();
    if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
  }
}

std::optional<std::string> ControlsText(std::optional<int> controlType) {
  if (!controlType) return std::nullopt;
  return std::string(ControlsName(static_cast<Korvane::Game::CustomMobileInputType>(*controlType)));
}

// The checks at the recording's end; a recording that could not be written fails the
// session, which did not give what was asked of it.
int EndRecording(record::SessionRecorder& recorder, GameSession& session, int status) {
  recorder.End(session.Store().Entries(), engine::SceneManager::Active());
  if (!recorder.Failure()) return status;
  std::cerr << "parking-game play: --record: " << *recorder.Failure() << '\n';
  return kFailure;
}

}  // namespace

int RunWindow(const PlayOptions& options) {
  CatchStopSignals();
  if (!HasDisplaySetting()) return NoDisplay("no display is set (DISPLAY and WAYLAND_DISPLAY)");
  try {
    Sdl();
  } catch (const engine::LibraryMissing& missing) {
    std::cerr << "parking-game play: " << missing.what() << '\n';
    return kSetUpFault;
  }
  const SdlVideo video;
  if (!video.Started()) return NoDisplay(Sdl().GetError());
  if (!ShowsPictures(Sdl().GetCurrentVideoDriver()))
    return NoDisplay("no desktop answered at the display that is set");

  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  Sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Sdl().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = Sdl().CreateWindow(
      "Parking Game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
      options.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return NoGraphics(Sdl().GetError());
  SDL_GLContext context = Sdl().GL_CreateContext(window);
  if (!context) {
    const std::string why = Sdl().GetError();
    Sdl().DestroyWindow(window);
    return NoGraphics(why);
  }
  // Frames wait for the display's refresh where the driver can; the loop's own pacing
  // covers drivers that cannot.
  Sdl().GL_SetSwapInterval(1);
  GameWindow gameWindow(window, context);

  const int console = engine::Log::AddSink([](const engine::LogLine& line) {
    std::cerr << engine::ToString(line.level) << ": " << line.text << '\n';
  });
  int status = kFailure;
  try {
    render::FrameRenderer renderer{render::FrameRenderer::InCurrentContext{}};
    engine::Engine::Reset();
    Korvane::GameSettings settings;
    settings.probeUrl = options.probeUrl;
    settings.controlType = options.controlType;
    GameSession session(ResolveSaveFile(options.store), std::move(settings));
    std::optional<record::SessionRecorder> recorder;
    if (options.record) {
      recorder.emplace(*options.record);
      recorder->Begin({.saved = session.Store().Entries(),
                       .controls = ControlsText(options.controlType),
                       .firstScene = content::kFirstScene});
    }
    engine::SceneManager::LoadNow(content::kFirstScene);
    audio::GameAudio audio(options.mute);
    std::optional<std::string> saveFailure;
    try {
      status = PlayFrames(gameWindow, renderer, audio, options, recorder ? &*recorder : nullptr);
      if (recorder) status = EndRecording(*recorder, session, status);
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
  } catch (const record::RecordingError& error) {
    std::cerr << "parking-game play: --record: " << error.what() << '\n';
    status = kSetUpFault;
  } catch (const std::exception& error) {
    std::cerr << "parking-game play: " << error.what() << '\n';
    status = kFailure;
  }
  engine::Log::RemoveSink(console);
  return status;
}

}  // namespace app
