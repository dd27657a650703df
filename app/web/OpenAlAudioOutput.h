#pragma once
// The page's sound through Emscripten's OpenAL, over the browser's Web Audio: one source
// plays a queue of short buffers, which the game's thread tops up with the mixer's samples
// after each frame (the page has no audio thread to ask for them). Browsers let a page's
// audio start only from a gesture of the player's, so the device opens at the first
// press, touch or key on the page; nothing sounds before it. Without Web Audio it says so
// once in the log and the game plays on silent.
#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <vector>

#include "app/audio/AudioOutput.h"
#include "app/audio/Mixer.h"

namespace app {

class OpenAlAudioOutput final : public audio::AudioOutput {
 public:
  // `mixer` must outlive this.
  explicit OpenAlAudioOutput(audio::Mixer& mixer);
  OpenAlAudioOutput(const OpenAlAudioOutput&) = delete;
  OpenAlAudioOutput& operator=(const OpenAlAudioOutput&) = delete;
  ~OpenAlAudioOutput() override;

  bool Playing() const override { return source_ != 0; }
  void Frame() override;

  // What the page has played so far, in samples.
  struct Tally {
    std::int64_t fed = 0;      // handed to the source
    std::int64_t played = 0;   // played to their end by the page's audio
    std::int64_t audible = 0;  // fed and not silent
    int restarts = 0;          // the queue ran dry (a late frame) and playing began again
  };
  const Tally& Played() const { return tally_; }
  bool Muted() const { return mixer_.Muted(); }
  // The output the page plays through, while one exists.
  static const OpenAlAudioOutput* Current() { return current_; }

 private:
  static constexpr int kBufferSamples = 1024;  // about 23 ms
  // What is queued ahead of the page's playing: enough for the two frames after a frame
  // as slow as the last (a hit is heard within about two frames of its own), and never
  // less than kFewestQueued buffers nor more than kMostQueued.
  static constexpr int kFewestQueued = 4, kMostQueued = 16;

  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  void ListenForGesture(bool listen);
  void Open();
  void Close();
  // The mixer's next samples into a buffer, queued behind the others.
  void QueueOne();

  static inline const OpenAlAudioOutput* current_ = nullptr;

  audio::Mixer& mixer_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  ALuint source_ = 0;
  std::vector<ALuint> buffers_;  // every buffer made, at most kMostQueued
  std::vector<ALuint> free_;     // those played and taken back
  int queued_ = 0;
  double lastFrame_ = 0;  // seconds on the page's clock
  std::vector<float> mixed_ = std::vector<float>(kBufferSamples);
  std::vector<std::int16_t> pcm_ = std::vector<std::int16_t>(kBufferSamples);
  Tally tally_;
};

}  // namespace app
