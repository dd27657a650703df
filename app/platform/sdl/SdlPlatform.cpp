#include "app/platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "app/StopSignals.h"
#include "app/platform/sdl/SdlAudioOutput.h"
#include "app/platform/sdl/SdlLibrary.h"
#include "engine/services/SharedLibrary.h"

namespace app::platform {

namespace {

// The loop sleeps off what is left of a frame this long, so a fast machine does not spin.
constexpr double kShortestFrame = 1.0 / 60.0;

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

NoWindow NoDisplay(const std::string& why) {
  return NoWindow("cannot open a window: " + why +
                  "\nTo play a scenario without a display, use `parking-game run SCRIPT`.");
}

NoWindow NoGraphics(const std::string& why) {
  return NoWindow("no OpenGL ES 3.0 context for the window: " + why +
                  "\nThe game draws with OpenGL ES 3.0 (Mesa's llvmpipe will do: install "
                  "libgl1-mesa-dri and libegl-mesa0).");
}

}  // namespace

// SIGINT and SIGTERM are the program's own (StopSignals.h), not a quit event of SDL's.
// Quitting all of SDL also closes the desktop services it connected to on the way (the
// session bus).
SdlPlatform::Video::Video() {
  if (!HasDisplaySetting()) throw NoDisplay("no display is set (DISPLAY and WAYLAND_DISPLAY)");
  try {
    Sdl();
  } catch (const engine::LibraryMissing& missing) {
    throw NoWindow(missing.what());
  }
  Sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (Sdl().Init(SDL_INIT_VIDEO) != 0) throw NoDisplay(Sdl().GetError());
  if (!ShowsPictures(Sdl().GetCurrentVideoDriver())) {
    Sdl().Quit();
    throw NoDisplay("no desktop answered at the display that is set");
  }
  if (Sdl().InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::cerr << "parking-game play: no gamepads: " << Sdl().GetError() << '\n';
}

SdlPlatform::Video::~Video() {
  Sdl().Quit();
}

SdlPlatform::SdlPlatform(Options options) : options_(std::move(options)) {
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  Sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Sdl().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  window_ = Sdl().CreateWindow("Parking Game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.size.width, options_.size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw NoGraphics(Sdl().GetError());
  context_ = Sdl().GL_CreateContext(window_);
  if (!context_) {
    const std::string why = Sdl().GetError();
    Sdl().DestroyWindow(window_);
    throw NoGraphics(why);
  }
  // Frames wait for the display's refresh where the driver can; RunFrames's own pacing
  // covers drivers that cannot.
  Sdl().GL_SetSwapInterval(1);
  pictureSize_ = DrawableSize();
}

SdlPlatform::~SdlPlatform() {
  Sdl().GL_DeleteContext(context_);
  Sdl().DestroyWindow(window_);
}

engine::Vec2 SdlPlatform::WindowSize() const {
  int width = 0, height = 0;
  Sdl().GetWindowSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vec2 SdlPlatform::DrawableSize() const {
  int width = 0, height = 0;
  Sdl().GL_GetDrawableSize(window_, &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

bool SdlPlatform::PumpEvents() {
  // The sizes the events' positions are in: those from before the events, a resize among
  // them included.
  const engine::Vec2 windowSize = WindowSize();
  pictureSize_ = DrawableSize();
  if (options_.beforeFrame) options_.beforeFrame();
  SDL_Event event;
  bool closing = false;
  while (Sdl().PollEvent(&event)) closing |= input_.Handle(event, windowSize, pictureSize_);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  if (options_.quitAfter && seconds >= *options_.quitAfter) closing = true;
  return !closing && !StopSignal();
}

void SdlPlatform::Present() {
  Sdl().GL_SwapWindow(window_);
}

void SdlPlatform::RunFrames(std::function<bool()> frame) {
  for (;;) {
    const auto begun = std::chrono::steady_clock::now();
    if (!frame()) return;
    const double spare =
        kShortestFrame -
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
  }
}

std::unique_ptr<audio::AudioOutput> SdlPlatform::OpenAudio(audio::Mixer& mixer) {
  return std::make_unique<SdlAudioOutput>(mixer);
}

}  // namespace app::platform
