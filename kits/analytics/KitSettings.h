#pragma once
// The analytics kit's settings, read when the SDK starts.
#include <filesystem>

namespace analyticskit {

struct KitSettings {
  // The provider's queue: every logged event is appended to it as one JSON line. Empty:
  // the events are kept in memory only.
  std::filesystem::path queueFile;
};

KitSettings& DefaultKitSettings();

// The queue file the program asks for, else "analytics.jsonl" beside the save store;
// empty when there is neither (a store kept only in memory).
std::filesystem::path QueueFileFor(const std::filesystem::path& requested,
                                   const std::filesystem::path& storeFile);

}  // namespace analyticskit
