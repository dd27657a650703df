/*
 * Turns the mixer's float samples into 16-bit mono buffers and keeps one OpenAL source supplied
 * with them. Construction only installs the gesture listeners; the first gesture runs Open, which
 * fills the queue and starts the source, and after that each Frame takes back played buffers and
 * refills them. A nonzero source_ marks the output as open for Playing, Frame and Close. Buffers
 * circulate between the source's queue and free_, while buffers_ keeps every name for the final
 * deletion.
 */
#include "app/web/OpenAlAudioOutput.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace app {
namespace {

// Quieter than this a sample counts as silence.
constexpr float kAudible = 1e-3f;

}  // namespace

OpenAlAudioOutput::OpenAlAudioOutput(audio::Mixer& mixer) : mixer_(mixer) {
  current_ = this;
  ListenForGesture(true);
}

OpenAlAudioOutput::~OpenAlAudioOutput() {
  // The listeners hold a raw pointer to this object, so they go before anything else is taken
  // down.
  ListenForGesture(false);
  Close();
  current_ = nullptr;
}

// On the document, where the game's own input does not listen for these three, so taking
// them away again takes nothing of the game's. The events go on to the game as they are.
void OpenAlAudioOutput::ListenForGesture(bool listen) {
  // Emscripten takes a null callback as the removal of the listener.
  void* self = listen ? this : nullptr;
  emscripten_set_mousedown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_FALSE,
                                    listen ? &OpenAlAudioOutput::OnMouse : nullptr);
  emscripten_set_touchend_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_FALSE,
                                   listen ? &OpenAlAudioOutput::OnTouch : nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_FALSE,
                                  listen ? &OpenAlAudioOutput::OnKey : nullptr);
}

EM_BOOL OpenAlAudioOutput::OnMouse(int, const EmscriptenMouseEvent*, void* self) {
  static_cast<OpenAlAudioOutput*>(self)->Open();
  return EM_FALSE;
}

EM_BOOL OpenAlAudioOutput::OnTouch(int, const EmscriptenTouchEvent*, void* self) {
  static_cast<OpenAlAudioOutput*>(self)->Open();
  return EM_FALSE;
}

EM_BOOL OpenAlAudioOutput::OnKey(int, const EmscriptenKeyboardEvent*, void* self) {
  static_cast<OpenAlAudioOutput*>(self)->Open();
  return EM_FALSE;
}

// Inside the gesture's event, where the browser lets the page's audio start.
void OpenAlAudioOutput::Open() {
  // Removed before anything can fail, so a failed opening is not tried, or logged, again at the
  // next gesture.
  ListenForGesture(false);
  device_ = alcOpenDevice(nullptr);
  context_ = device_ ? alcCreateContext(device_, nullptr) : nullptr;
  if (!context_ || !alcMakeContextCurrent(context_)) {
    engine::Log::Warning("no sound: this browser gives the page no Web Audio");
    Close();
    return;
  }
  alGenSources(1, &source_);
  // Heard as it is, wherever the listener is: the mixer placed the sounds already.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  while (queued_ < kFewestQueued) QueueOne();
  alSourcePlay(source_);
  // Frame measures from here; left at 0, its first interval would reach back to the page's start
  // and could fill the queue to kMostQueued.
  lastFrame_ = emscripten_get_now() / 1000;
  if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
    engine::Log::Warning("no sound: the page's audio failed (OpenAL error " +
                         std::to_string(error) + ")");
    Close();
  }
}

// Also clears up after an Open that stopped half-way, so each part is tested on its own. The order
// matters: OpenAL does not delete a buffer still queued on a source, and the context has to go
// before its device.
void OpenAlAudioOutput::Close() {
  if (source_ != 0) {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    buffers_.clear();
    free_.clear();
    queued_ = 0;
    source_ = 0;
  }
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    context_ = nullptr;
  }
  if (device_) alcCloseDevice(device_);
  device_ = nullptr;
}

void OpenAlAudioOutput::QueueOne() {
  ALuint buffer = 0;
  // A new buffer is made only when none is free, so buffers_ grows no further than the deepest
  // queue so far.
  if (free_.empty()) {
    alGenBuffers(1, &buffer);
    buffers_.push_back(buffer);
  } else {
    buffer = free_.back();
    free_.pop_back();
  }
  mixer_.Mix(mixed_);
  for (std::size_t i = 0; i < mixed_.size(); ++i) {
    const float sample = mixed_[i];
    if (std::abs(sample) > kAudible) ++tally_.audible;
    // Clamped before scaling, as a loud mix can pass 1: 1.5 becomes 32767, where 49150.5 would not
    // fit 16 bits.
    pcm_[i] = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
  }
  alBufferData(buffer, AL_FORMAT_MONO16, pcm_.data(),
               static_cast<ALsizei>(pcm_.size() * sizeof(std::int16_t)), mixer_.SampleRate());
  alSourceQueueBuffers(source_, 1, &buffer);
  ++queued_;
  tally_.fed += kBufferSamples;
}

void OpenAlAudioOutput::Frame() {
  if (source_ == 0) return;
  const double now = emscripten_get_now() / 1000;
  const double sinceLastFrame = now - lastFrame_;
  lastFrame_ = now;

  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    free_.push_back(buffer);
    --queued_;
    tally_.played += kBufferSamples;
  }
  // Two frames' worth of samples in whole buffers. At 44100 samples a second a 50 ms frame gives
  // 4.3, so 5; a 16 ms frame gives 2, raised to 4; a one-second gap gives 87, cut to 16.
  const double wanted = std::ceil(2 * sinceLastFrame * mixer_.SampleRate() / kBufferSamples);
  const int buffers = std::clamp(static_cast<int>(wanted), kFewestQueued, kMostQueued);
  while (queued_ < buffers) QueueOne();

  ALint state = AL_PLAYING;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // A source that runs out of buffers stops, and queueing more does not start it again. This comes
  // after the refill so that there is something to play.
  if (state != AL_PLAYING) {
    alSourcePlay(source_);
    ++tally_.restarts;
  }
}

}  // namespace app
