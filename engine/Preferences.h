#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// The game's access to saved preferences. Forwards to the attached store, or to a
// process-wide in-memory store while none is attached, so tests need no set-up.
// Main thread only.
class Preferences {
 public:
  // The store must outlive its attachment; nullptr goes back to the in-memory store.
  static void Attach(PreferenceStore* store);
  // Empties the in-memory store and detaches any attached one.
  static void ResetForTests();

  // A key holding another type than asked for reads as missing, with a warning the first
  // time for each key.
  static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetText(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetText(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  // The type the key is saved with; nullopt when it is not saved.
  static std::optional<PrefType> TypeOf(std::string_view key);
  static void DeleteKey(std::string_view key);

  // Saves the changes since the last commit; the engine calls it after every frame. The
  // store's writer thread does the writing (PreferenceStore::CommitInBackground), so a
  // failure is returned by the call after the one that handed the changes over. While
  // saving fails the changes stay pending and are retried on every call; only the first
  // failure of such a run is returned, so a full disk gives one warning, not one a frame.
  static std::optional<std::string> Commit();
};

}  // namespace engine
