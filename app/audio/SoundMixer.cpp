/*
 * Keeps a set of voices that the main thread updates from the scene in Listen and the audio thread
 * plays in Fill, both under one lock. Sources have a voice each, matched to the source from frame
 * to frame so that its position carries on, while clicks and coins are one-shots that are dropped
 * once played out. Clips are synthesized on first use and then shared by the voices that play
 * them.
 */
#include "app/audio/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/audio/Synth.h"
#include "engine/Preferences.h"
#include "engine/graphics/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Button.h"
#include "src/menu/Currency.h"

namespace app::audio {
namespace {

constexpr float kMasterVolume = 0.5f;
constexpr float kClickVolume = 0.5f;
constexpr float kCoinVolume = 0.8f;
// A source this far from the camera (world units) sounds at half its volume.
constexpr float kHalfVolumeDistance = 12;

// Gain is 12 / (12 + distance): 1 at the camera, a half at 12 units, a quarter at 36. Without a
// main camera nothing is attenuated.
float DistanceGain(const engine::Scene& scene, const engine::AudioSource& source) {
  const engine::Camera* camera = engine::Camera::Main(const_cast<engine::Scene&>(scene));
  if (!camera) return 1;
  const float distance =
      glm::length(source.GetTransform().Position() - camera->GetTransform().Position());
  return kHalfVolumeDistance / (kHalfVolumeDistance + distance);
}

}  // namespace

// The length is part of the cache key, so the click and coin lengths must match those in Start;
// otherwise they would be synthesized again during play, with the lock held.
SoundMixer::SoundMixer() {
  ClipSamples("EngineLoop", 2.0f);
  ClipSamples("Click", 0.06f);
  ClipSamples("Coin", 0.6f);
}

// Takes no lock itself: Listen calls it with lock_ already held, and the mutex is not recursive.
SoundMixer::Samples SoundMixer::ClipSamples(const std::string& name, float length) {
  const std::string key = name + "/" + std::to_string(length);
  auto found = clips_.find(key);
  if (found == clips_.end())
    found =
        clips_.emplace(key, std::make_shared<const std::vector<float>>(Synthesize(name, length)))
            .first;
  return found->second;
}

void SoundMixer::Start(const std::string& name, float volume) {
  const float length = name == "Click" ? 0.06f : 0.6f;
  oneShots_.push_back({ClipSamples(name, length), 0, 1, volume, false});
}

void SoundMixer::Listen(const engine::Scene* scene) {
  const std::lock_guard hold(lock_);
  if (!scene) {
    sources_.clear();
    pressed_.clear();
    return;
  }
  // Built anew each frame, so a source that has stopped or left the scene loses its voice. Old
  // pointers serve only as keys to compare and are not followed.
  std::map<const engine::AudioSource*, SourceVoice> playing;
  for (const auto* source : scene->FindComponents<engine::AudioSource>()) {
    if (!source->IsActiveAndEnabled() || !source->IsPlaying() || source->clip.length <= 0) continue;
    auto was = sources_.find(source);
    SourceVoice voice;
    // The same clip and play count means the same playing, so the voice keeps its position; a
    // replay or a changed clip starts from the beginning.
    if (was != sources_.end() && was->second.playCount == source->PlayCount() &&
        was->second.clip == source->clip.name) {
      voice = std::move(was->second);
    } else {
      voice.clip = source->clip.name;
      voice.playCount = source->PlayCount();
      voice.voice.samples = ClipSamples(source->clip.name, source->clip.length);
    }
    // The lower bound keeps the position moving forward, whatever pitch the source asks for.
    voice.voice.pitch = std::clamp(source->pitch, 0.1f, 4.0f);
    voice.voice.volume = std::clamp(source->volume, 0.0f, 1.0f) * DistanceGain(*scene, *source);
    voice.voice.loop = source->loop;
    playing.emplace(source, std::move(voice));
  }
  sources_ = std::move(playing);

  // A click as a button goes down, not again while it is held.
  std::vector<const engine::Button*> pressed;
  for (const auto* button : scene->FindComponents<engine::Button>())
    if (button->State() == engine::Button::VisualState::Pressed) pressed.push_back(button);
  for (const auto* button : pressed)
    if (std::ranges::find(pressed_, button) == pressed_.end()) Start("Click", kClickVolume);
  pressed_ = std::move(pressed);

  const int dollars = engine::Preferences::GetInt(Korvane::Menu::Currency::DollarsPref, 0);
  // The first frame only records the balance, so money already saved does not chime. Spending
  // lowers dollars_ too, and the next gain is measured from there.
  if (dollars_ >= 0 && dollars > dollars_) Start("Coin", kCoinVolume);
  dollars_ = dollars;
}

// Adds the voice to what is already in the buffer and returns false once a clip that does not loop
// has ended. Pitch is the step through the samples, and positions between two are interpolated:
// 10.25 takes three quarters of sample 10 and a quarter of sample 11.
bool SoundMixer::Advance(Voice& voice, float* out, int frames) {
  const std::vector<float>& samples = *voice.samples;
  const double end = static_cast<double>(samples.size());
  // Interpolation needs two samples, and a single one would also make the loop's fmod divide by
  // zero.
  if (end < 2) return false;
  for (int i = 0; i < frames; ++i) {
    // Stops one short of the size because samples[at + 1] is read below.
    if (voice.position >= end - 1) {
      if (!voice.loop) return false;
      voice.position = std::fmod(voice.position, end - 1);
    }
    const auto at = static_cast<std::size_t>(voice.position);
    const float between = static_cast<float>(voice.position - static_cast<double>(at));
    out[i] += voice.volume * (samples[at] + (samples[at + 1] - samples[at]) * between);
    voice.position += voice.pitch;
  }
  return true;
}

void SoundMixer::Fill(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  const std::lock_guard hold(lock_);
  // The result is ignored: a finished source voice adds nothing more and stays until Listen drops
  // it.
  for (auto& [source, voice] : sources_) Advance(voice.voice, out, frames);
  std::erase_if(oneShots_, [&](Voice& voice) { return !Advance(voice, out, frames); });
  // Checked after the voices have advanced, so sounds move on while muted and do not resume from
  // where they were silenced.
  if (muted_) {
    std::fill(out, out + frames, 0.0f);
    return;
  }
  // Loud moments bend rather than clip.
  for (int i = 0; i < frames; ++i) out[i] = std::tanh(out[i] * kMasterVolume);
}

void SoundMixer::SetMuted(bool muted) {
  const std::lock_guard hold(lock_);
  muted_ = muted;
}

bool SoundMixer::Muted() const {
  const std::lock_guard hold(lock_);
  return muted_;
}

}  // namespace app::audio
