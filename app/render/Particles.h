#pragma once
// Where a particle system's burst is at this moment: a spray of sparks thrown up and out
// from its object, falling under gravity, shrinking and fading until its duration ends.
// The spray's directions are fixed for each burst, so the same moment always looks the
// same (screenshots compare), yet two bursts of one system differ.
#include <vector>

#include "engine/Transform.h"
#include "engine/graphics/ParticleSystem.h"

namespace app::render {

struct Particle {
  engine::Vec3 position;  // world units
  float radius;           // world units
  float opacity;          // 0..1, times the system's colour's alpha
};

inline constexpr int kParticlesPerBurst = 24;

// Nothing while the system is not playing. `scale` turns its local size into world units.
std::vector<Particle> ParticlesOf(const engine::ParticleSystem& system, engine::Vec3 origin,
                                  float scale);

// A car sliding sideways faster than this (m/s) throws dust from its tyres, thicker up to
// kThickestDustSlide.
inline constexpr float kDustSlide = 2;
inline constexpr float kThickestDustSlide = 7;
inline constexpr int kPuffsPerWheel = 6;

// The dust at one tyre: puffs that rise from its contact with the ground and drift off
// along `away` (the direction the ground streams past, world units), each growing and
// fading over its short life, staggered so the stream looks steady. None below kDustSlide.
std::vector<Particle> DustOf(engine::Vec3 contact, engine::Vec3 away, float slide, double now);

}  // namespace app::render
