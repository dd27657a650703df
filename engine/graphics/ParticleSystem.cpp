#include "engine/graphics/ParticleSystem.h"

#include <nlohmann/json.hpp>

#include "engine/Time.h"

namespace engine {
namespace {

constexpr double kTimeTolerance = 1e-6;  // as for waits for game time

}  // namespace

void ParticleSystem::Play() {
  playing_ = true;
  startedAt_ = Time::Now();
  ++playCount_;
}

void ParticleSystem::Stop() {
  playing_ = false;
}

bool ParticleSystem::IsPlaying() const {
  if (!playing_) return false;
  return loop || Time::Now() - startedAt_ < duration - kTimeTolerance;
}

float ParticleSystem::PlaybackTime() const {
  return IsPlaying() ? static_cast<float>(Time::Now() - startedAt_) : 0;
}

void ParticleSystem::Describe(nlohmann::json& out) const {
  out["playing"] = IsPlaying();
  out["plays"] = playCount_;
}

}  // namespace engine
