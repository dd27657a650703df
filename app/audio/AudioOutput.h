#pragma once
// Where the mixer's samples are heard: a sound card that takes them on a thread of its own
// (the desktop), or a page's audio that the game's thread tops up once a frame (the
// browser).
#include <functional>
#include <memory>

namespace app::audio {

class Mixer;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Whether the mixer's samples are heard now; until then no voice is started, so a sound
  // from before (a page's audio waits for the player's first touch) does not play late.
  virtual bool Playing() const = 0;
  // After each frame, on the game's thread.
  virtual void Frame() {}
};

// Opens the output that plays `mixer`, which outlives it.
using AudioOutputOpener = std::function<std::unique_ptr<AudioOutput>(Mixer& mixer)>;

}  // namespace app::audio
