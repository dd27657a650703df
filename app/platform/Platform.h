#pragma once
// What a session of play needs from the machine it runs on: a picture to draw into with a
// current OpenGL ES 3.0 context, the player's input fed into engine::Input, frames paced
// to the display, and a sound output. The desktop's SDL window (app/platform/sdl/) and the
// browser's page (app/web/) are the two; PlaySession drives either.
#include <functional>
#include <memory>

#include "app/audio/AudioOutput.h"
#include "engine/Transform.h"

namespace app::platform {

class Platform {
 public:
  virtual ~Platform() = default;

  // Feeds what the player did since the last frame into engine::Input. False once the
  // player (or the program's own limits) asked to close.
  virtual bool PumpEvents() = 0;
  // The picture's size in pixels, as the last PumpEvents found it.
  virtual engine::Vec2 PictureSize() const = 0;
  // Shows the frame just drawn.
  virtual void Present() = 0;
  // Calls `frame` once a display refresh until it returns false. The desktop returns then;
  // the browser returns at once and its page goes on calling, so what `frame` uses must
  // live as long as the page.
  virtual void RunFrames(std::function<bool()> frame) = 0;
  // The platform's sound output for `mixer`, which outlives it.
  virtual std::unique_ptr<audio::AudioOutput> OpenAudio(audio::Mixer& mixer) = 0;
};

}  // namespace app::platform
