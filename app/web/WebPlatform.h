#pragma once
// The browser's platform: the page's canvas with its WebGL 2 context (WebCanvas), the
// page's events as engine input as they arrive (WebInput), frames the browser calls once a
// display refresh, and the page's sound through OpenAL. A page is never closed from
// inside: the frames run until the tab goes.
#include <functional>

#include "app/platform/Platform.h"
#include "app/web/WebCanvas.h"
#include "app/web/WebInput.h"

namespace app {

class WebPlatform final : public platform::Platform {
 public:
  // Throws std::runtime_error when the browser gives no WebGL 2 context.
  WebPlatform() = default;

  // The events came in through the page's callbacks; the window may have turned or been
  // resized since the last frame.
  bool PumpEvents() override;
  engine::Vec2 PictureSize() const override { return canvas_.PictureSize(); }
  // The browser shows the canvas once the frame's callback returns.
  void Present() override {}
  void RunFrames(std::function<bool()> frame) override;
  std::unique_ptr<audio::AudioOutput> OpenAudio(audio::Mixer& mixer) override;

 private:
  static void RunFrame(void* self);

  WebCanvas canvas_;
  WebInput input_{canvas_};
  std::function<bool()> frame_;
};

}  // namespace app
