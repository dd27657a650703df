#include "engine/graphics/AudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/Time.h"

namespace engine {
namespace {

// The same rounding tolerance as waits for game time: a clip of 1 s and a routine
// waiting 1 s finish in the same frame.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void AudioSource::Play() {
  playing_ = true;
  startedAt_ = Time::Now();
  ++playCount_;
}

void AudioSource::Stop() {
  playing_ = false;
}

bool AudioSource::IsPlaying() const {
  if (!playing_) return false;
  return loop || Time::Now() - startedAt_ < clip.length - kTimeTolerance;
}

float AudioSource::PlaybackTime() const {
  return IsPlaying() ? static_cast<float>(Time::Now() - startedAt_) : 0;
}

void AudioSource::Describe(nlohmann::json& out) const {
  out["clip"] = clip.name;
  out["playing"] = IsPlaying();
  out["plays"] = playCount_;
  out["volume"] = volume;
  out["pitch"] = pitch;
  out["loop"] = loop;
}

}  // namespace engine
