/*
 * Hashes the scene's compact JSON dump byte by byte, so a change in the dump's layout or number
 * format changes the digest too.
 */
#include "app/scenario/SceneDigest.h"

#include <cstdint>
#include <cstdio>

#include "app/scenario/SceneDump.h"

namespace app::scenario {

std::string SceneDigest(const engine::Scene& scene) {
  const std::string text =
      DumpScene(scene).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  // Sixteen digits and the terminating null.
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return digits;
}

}  // namespace app::scenario
