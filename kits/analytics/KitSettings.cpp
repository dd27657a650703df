/*
 * Holds the process's single settings object and picks the path of the queue file.
 */
#include "kits/analytics/KitSettings.h"

namespace analyticskit {

KitSettings& DefaultKitSettings() {
  static KitSettings settings;
  return settings;
}

std::filesystem::path QueueFileFor(const std::filesystem::path& requested,
                                   const std::filesystem::path& storeFile) {
  if (!requested.empty()) return requested;
  if (storeFile.empty()) return {};
  // A store at "saves/store.json" gives "saves/analytics.jsonl".
  return storeFile.parent_path() / "analytics.jsonl";
}

}  // namespace analyticskit
