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

}  // namespace app::render
