/*
 * Passes the frame function to the browser's main loop through a static callback, and opens sound
 * through OpenAL.
 */
#include "app/web/WebPlatform.h"

#include <emscripten.h>

#include "app/web/OpenAlAudioOutput.h"

namespace app {

bool WebPlatform::PumpEvents() {
  canvas_.Fit();
  return true;
}

void WebPlatform::RunFrames(std::function<bool()> frame) {
  frame_ = std::move(frame);
  // Returns at once, so this object must outlive the loop; 0 leaves the pace to the browser.
  emscripten_set_main_loop_arg(&WebPlatform::RunFrame, this, 0, false);
}

void WebPlatform::RunFrame(void* self) {
  if (!static_cast<WebPlatform*>(self)->frame_()) emscripten_cancel_main_loop();
}

std::unique_ptr<audio::AudioOutput> WebPlatform::OpenAudio(audio::Mixer& mixer) {
  return std::make_unique<OpenAlAudioOutput>(mixer);
}

}  // namespace app
