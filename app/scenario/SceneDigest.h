#pragma once
// A fingerprint of the loaded scene in one word: the 64-bit FNV-1a hash of its dump (every
// object, transform and component state, as `dump` writes them) in 16 hex digits. Two
// scenes with the same digest have the same dump, short of a collision, which a
// fingerprint of a replay against its recording need not guard against.
#include <string>

#include "engine/Scene.h"

namespace app::scenario {

std::string SceneDigest(const engine::Scene& scene);

}  // namespace app::scenario
