/*
 * Works out spark and dust positions directly from the time, keeping no state between calls. The
 * same inputs give the same particles, and a skipped frame does no harm. Both functions return an
 * empty list when there is nothing to show.
 */
#include "app/render/Particles.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace app::render {
namespace {

constexpr float kGravity = 9.8f;  // world units per second squared
constexpr float kGoldenAngle = 2.39996323f;

// A number in 0..1 from two integers, spread evenly enough for a spray.
float Spread(int a, int b) {
  const float x =
      std::sin(static_cast<float>(a) * 12.9898f + static_cast<float>(b) * 78.233f) * 43758.5453f;
  // Subtracting the floor keeps negative values in range too: -3.2 becomes 0.8.
  return x - std::floor(x);
}

}  // namespace

std::vector<Particle> ParticlesOf(const engine::ParticleSystem& system, engine::Vec3 origin,
                                  float scale) {
  // The duration is a divisor below, so zero must leave here.
  if (!system.IsPlaying() || system.duration <= 0) return {};
  const float t = system.PlaybackTime();
  const float progress = std::fmod(t, system.duration) / system.duration;
  const float worldSize = system.size * scale;
  const int burst = system.PlayCount();
  std::vector<Particle> particles;
  particles.reserve(kParticlesPerBurst);
  for (int i = 0; i < kParticlesPerBurst; ++i) {
    // Around the object on a golden-angle spiral, turned for each burst, mostly upwards.
    const float around = i * kGoldenAngle + burst * 1.3f;
    // Between 0.35 and 1; a higher rise narrows the sideways part from 0.79 to 0.4.
    const float rise = 0.35f + 0.65f * Spread(i, burst);
    const engine::Vec3 direction = glm::normalize(engine::Vec3(
        std::cos(around) * (1 - rise * 0.6f), rise, std::sin(around) * (1 - rise * 0.6f)));
    // The swapped arguments keep speed from following rise. A world size of 0.25 gives 2 to 4.5
    // units per second, and sizes under 0.125 share one minimum.
    const float speed = (2.0f + 2.5f * Spread(burst, i)) * std::max(worldSize * 4, 0.5f);
    const float seconds = progress * system.duration;
    engine::Vec3 at = origin + direction * speed * seconds;
    at.y -= 0.5f * kGravity * seconds * seconds;
    particles.push_back({at, worldSize / 2 * (1 - 0.6f * progress), 1 - progress});
  }
  return particles;
}

std::vector<Particle> DustOf(engine::Vec3 contact, engine::Vec3 away, float slide, double now) {
  if (slide <= kDustSlide) return {};
  constexpr float kLife = 0.5f;  // seconds a puff lasts
  // Runs from 0 to 1: a slide of 4.5 gives 0.5, and 7 or more gives 1.
  const float thickness = std::min((slide - kDustSlide) / (kThickestDustSlide - kDustSlide), 1.0f);
  std::vector<Particle> puffs;
  for (int i = 0; i < kPuffsPerWheel; ++i) {
    // Puffs are a sixth of a life apart. The remainder is taken in double, since a large clock
    // value would lose its fractions as a float.
    const double age = std::fmod(now + kLife * i / kPuffsPerWheel, static_cast<double>(kLife));
    const float life = static_cast<float>(age) / kLife;
    const engine::Vec3 at = contact + away * (life * 0.6f) + engine::Vec3(0, 0.1f + 0.5f * life, 0);
    puffs.push_back({at, 0.15f + 0.35f * life, (0.3f + 0.7f * thickness) * (1 - life)});
  }
  return puffs;
}

}  // namespace app::render
