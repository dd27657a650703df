#include "engine/Preferences.h"

#include <set>
#include <utility>

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

PreferenceStore& MemoryStore() {
  static PreferenceStore store;
  return store;
}

PreferenceStore*& AttachedStore() {
  static PreferenceStore* attached = nullptr;
  return attached;
}

PreferenceStore& Current() {
  PreferenceStore* attached = AttachedStore();
  return attached ? *attached : MemoryStore();
}

// What has been said about the current store, so each thing is said once.
struct Reported {
  std::set<std::string, std::less<>> otherTypeKeys;
  bool commitFailing = false;
};

Reported& Said() {
  static Reported said;
  return said;
}

// A value saved with another type reads as missing; the reader's default is used, which
// is easy to miss, so the first such read of a key is logged.
void WarnIfOtherType(std::string_view key, PrefType wanted) {
  const auto stored = Current().TypeAt(key);
  if (!stored || *stored == wanted) return;
  if (!Said().otherTypeKeys.emplace(key).second) return;
  Log::Warning("preference '" + std::string(key) + "' is saved as " +
               std::string(TypeName(*stored)) + " but read as " + std::string(TypeName(wanted)) +
               "; it reads as missing");
}

}  // namespace

void Preferences::Attach(PreferenceStore* store) {
  AttachedStore() = store;
  Said() = {};
}

void Preferences::ResetForTests() {
  AttachedStore() = nullptr;
  MemoryStore() = PreferenceStore();
  Said() = {};
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) {
  WarnIfOtherType(key, PrefType::Int);
  return Current().GetInt(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  WarnIfOtherType(key, PrefType::Float);
  return Current().GetFloat(key, fallback);
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
  WarnIfOtherType(key, PrefType::Text);
  return Current().GetText(key, fallback);
}

std::optional<PrefType> Preferences::TypeOf(std::string_view key) {
  return Current().TypeAt(key);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
  Current().SetInt(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
  Current().SetFloat(key, value);
}

void Preferences::SetText(std::string_view key, std::string_view value) {
  Current().SetText(key, value);
}

bool Preferences::HasKey(std::string_view key) {
  return Current().HasKey(key);
}

void Preferences::DeleteKey(std::string_view key) {
  Current().DeleteKey(key);
}

std::optional<std::string> Preferences::Commit() {
  // The store's writer thread commits and syncs; a failure shows a frame later.
  auto failure = Current().CommitInBackground();
  const bool wasFailing = std::exchange(Said().commitFailing, failure.has_value());
  if (!failure) {
    if (wasFailing) Log::Info("preferences are saved again");
    return std::nullopt;
  }
  if (wasFailing) return std::nullopt;
  return *failure + "; the changes are kept and saving is retried every frame";
}

}  // namespace engine
