#pragma once
// The desktop's platform: an SDL window with an OpenGL ES 3.0 context, its events as engine
// input (WindowInput), frames waiting for the display's refresh with a sleep for
// drivers that do not, and the sound card through SDL. SIGINT and SIGTERM (StopSignals.h)
// and `--quit-after` close it too.
#include <SDL2/SDL_video.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

#include "app/ScreenSize.h"
#include "app/platform/Platform.h"
#include "app/platform/sdl/WindowInput.h"

namespace app::platform {

// No window could be opened; the text says why and what to do instead.
struct NoWindow : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SdlPlatform final : public Platform {
 public:
  struct Options {
    ScreenSize size;                    // the window's starting size
    std::optional<double> quitAfter;    // seconds from the start, then it closes
    std::function<void()> beforeFrame;  // see PlayOptions::beforeFrame
  };

  // Starts SDL's video and opens the window with its context, current on this thread for
  // as long as this lives. Throws NoWindow without SDL2, a display or OpenGL ES 3.0.
  explicit SdlPlatform(Options options);
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  ~SdlPlatform() override;

  bool PumpEvents() override;
  engine::Vec2 PictureSize() const override { return pictureSize_; }
  void Present() override;
  void RunFrames(std::function<bool()> frame) override;
  std::unique_ptr<audio::AudioOutput> OpenAudio(audio::Mixer& mixer) override;

 private:
  // SDL's video, and its gamepads when it can have them, from before the window to after it.
  struct Video {
    Video();
    ~Video();
  };

  engine::Vec2 WindowSize() const;
  engine::Vec2 DrawableSize() const;

  Options options_;
  Video video_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  WindowInput input_;
  engine::Vec2 pictureSize_{1, 1};
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace app::platform
