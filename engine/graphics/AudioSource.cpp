/*
 * Dumps the source's settings beside its play state, which is worked out from game time at the
 * call.
 */
#include "engine/graphics/AudioSource.h"

#include <nlohmann/json.hpp>

namespace engine {

void AudioSource::Describe(nlohmann::json& out) const {
  out["clip"] = clip.name;
  out["playing"] = IsPlaying();
  out["plays"] = PlayCount();
  out["volume"] = volume;
  out["pitch"] = pitch;
  out["loop"] = loop;
  out["spatial"] = spatial;
}

}  // namespace engine
