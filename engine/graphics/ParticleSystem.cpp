/*
 * Dumps whether a burst is running now and how many were started.
 */
#include "engine/graphics/ParticleSystem.h"

#include <nlohmann/json.hpp>

namespace engine {

void ParticleSystem::Describe(nlohmann::json& out) const {
  out["playing"] = IsPlaying();
  out["plays"] = PlayCount();
}

}  // namespace engine
