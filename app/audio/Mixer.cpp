/*
 * Keeps one list of voices that two threads share under a mutex: the game's thread matches each
 * frame's sounds to voices by key, and the audio side adds the voices up into samples. Neither
 * side removes a voice while it sounds. Update only marks it as ending or orphan, mixing marks it
 * done, and a later Update erases it. Clips are made once per name and shared by pointer.
 */
#include "app/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/audio/ClipSynth.h"

namespace app::audio {
namespace {

// The fade nears zero without reaching it, so below this gain a fading voice counts as finished.
constexpr float kSilent = 1e-4f;
constexpr double kGlideSeconds = 0.005;  // volume changes glide this fast: no clicks
// The lowest pitch is above zero so that a voice's position moves on with every sample.
constexpr float kLowestPitch = 0.1f, kHighestPitch = 4.0f;

// std::clamp would let NaN through, so that is tested first. A NaN volume becomes 0 and a NaN
// pitch 1; infinity also takes the fallback, not the nearer limit.
float Sane(float value, float low, float high, float otherwise) {
  return std::isfinite(value) ? std::clamp(value, low, high) : otherwise;
}

struct KnownClip {
  const char* name;
  float length;
};
// What the game's content plays (the cars and the props) and the window's own sounds.
constexpr KnownClip kKnownClips[] = {
    {"EngineLoop", 2.0f},
    {kScreechClip, kScreechLength},
    {kClickClip, kClickLength},
    {kCoinClip, kCoinLength},
    {kSensorBeepClip, kSensorBeepLength},
    {kSensorToneClip, kSensorToneLength},
    {"BinHit1", 0.4f},
    {"BinHit2", 0.5f},
    {"BinHit3", 0.6f},
    {"HydrantHit1", 0.4f},
    {"HydrantHit2", 0.5f},
    {"HydrantHit3", 0.6f},
    {"CrateHit1", 0.4f},
    {"CrateHit2", 0.5f},
    {"CrateHit3", 0.6f},
};

}  // namespace

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate) {
  for (const KnownClip& clip : kKnownClips) ClipFor(clip.name, clip.length);
}

// The name alone is the key: `length` counts only when a clip is first made, so for the known
// clips the table's length holds. Touches clips_ without the lock, so call it from the game's
// thread only.
Mixer::Clip Mixer::ClipFor(const std::string& name, float length) {
  auto found = clips_.find(name);
  if (found == clips_.end())
    found = clips_
                .emplace(name, std::make_shared<const std::vector<float>>(
                                   SynthesiseClip(name, length, sampleRate_)))
                .first;
  return found->second;
}

void Mixer::Update(const std::vector<Sound>& sounds) {
  // A clip heard for the first time is made outside the lock: that takes a moment.
  std::vector<Clip> clips;
  // Runs parallel to `sounds`; the null entries belong to sounds that do not play and are never
  // used.
  for (const Sound& sound : sounds)
    clips.push_back(sound.playing ? ClipFor(sound.clip, sound.length) : nullptr);

  const std::lock_guard lock(mutex_);
  std::set<const Voice*> named;
  // New voices wait here because `named` points into voices_, and growing that vector now could
  // move its elements.
  std::vector<Voice> started;
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    const Sound& sound = sounds[i];
    // Voices on their way out are passed over, so a fading voice and its replacement can share a
    // key for a moment.
    auto voice = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& candidate) {
      return candidate.key == sound.key && !candidate.ending && !candidate.orphan;
    });
    // A play count going from 1 to 2 makes this false: the old voice fades while a new one starts
    // at the clip's beginning. A one-shot that is done still matches, which keeps it from starting
    // again.
    const bool same =
        voice != voices_.end() && voice->plays == sound.plays && voice->name == sound.clip;
    if (voice != voices_.end() && !(sound.playing && same)) voice->ending = true;
    if (!sound.playing) continue;
    const float pitch = Sane(sound.pitch, kLowestPitch, kHighestPitch, 1);
    const float volume = Sane(sound.volume, 0, 1, 0);
    if (same) {
      named.insert(&*voice);
      voice->pitch = pitch;
      voice->target = volume;
      voice->loop = sound.loop;
    } else {
      started.push_back({.key = sound.key,
                         .plays = sound.plays,
                         .name = sound.clip,
                         .samples = clips[i],
                         .loop = sound.loop,
                         .pitch = pitch,
                         .target = volume,
                         .gain = volume});
    }
  }
  for (Voice& voice : voices_) {
    if (voice.ending || voice.orphan || named.contains(&voice)) continue;
    if (voice.loop)
      voice.ending = true;
    else
      voice.orphan = true;
  }
  // A voice that is done but still named stays, as it holds the play count to compare with.
  // Erasing shifts elements, so it must follow the last use of `named`.
  std::erase_if(voices_,
                [](const Voice& voice) { return voice.done && (voice.ending || voice.orphan); });
  for (Voice& voice : started) voices_.push_back(std::move(voice));
}

void Mixer::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) MixVoice(voice, out);
  // Limited after adding up: two voices at 0.8 make 1.6, which becomes 1.
  for (float& sample : out) sample = muted_ ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::MixVoice(Voice& voice, std::span<float> out) const {
  const std::vector<float>& samples = *voice.samples;
  const double size = static_cast<double>(samples.size());
  // An empty clip ends here, before the loop could read samples[0] or divide by a size of zero.
  if (voice.done || samples.empty()) {
    voice.done = true;
    return;
  }
  // The share of the remaining gap closed per sample: about 0.0045 at 44100 Hz. A fade from full
  // volume to kSilent thus takes some 46 ms.
  const float glide = static_cast<float>(1 - std::exp(-1 / (kGlideSeconds * sampleRate_)));
  const float target = voice.ending ? 0.0f : voice.target;
  for (float& sample : out) {
    if (voice.position >= size) {
      if (!voice.loop) {
        voice.done = true;
        return;
      }
      // Keeps the fraction past the end, so the loop does not drift: 100.5 in a clip of 100
      // samples goes on at 0.5.
      voice.position = std::fmod(voice.position, size);
    }
    const auto index = static_cast<std::size_t>(voice.position);
    const float between = static_cast<float>(voice.position - static_cast<double>(index));
    // Position 2.25 blends three quarters of sample 2 with a quarter of sample 3. The last sample
    // leads into the first in a loop, into silence otherwise.
    const float next =
        index + 1 < samples.size() ? samples[index + 1] : (voice.loop ? samples[0] : 0.0f);
    sample += voice.gain * (samples[index] + (next - samples[index]) * between);
    voice.gain += (target - voice.gain) * glide;
    voice.position += voice.pitch;
    if (voice.ending && voice.gain < kSilent) {
      voice.done = true;
      return;
    }
  }
}

void Mixer::SetMuted(bool muted) {
  const std::lock_guard lock(mutex_);
  muted_ = muted;
}

bool Mixer::Muted() const {
  const std::lock_guard lock(mutex_);
  return muted_;
}

std::vector<Mixer::VoiceState> Mixer::Voices() const {
  const std::lock_guard lock(mutex_);
  std::vector<VoiceState> states;
  // Orphans still playing are listed too, and the volume given is the target, not the gain of the
  // moment.
  for (const Voice& voice : voices_)
    if (!voice.ending && !voice.done) states.push_back({voice.name, voice.pitch, voice.target});
  return states;
}

}  // namespace app::audio
