#include "engine/Preferences.h"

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

}  // namespace

void Preferences::Attach(PreferenceStore* store) {
  AttachedStore() = store;
}

void Preferences::ResetForTests() {
  AttachedStore() = nullptr;
  MemoryStore() = PreferenceStore();
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) {
  return Current().GetInt(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  return Current().GetFloat(key, fallback);
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
  return Current().GetText(key, fallback);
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
  return Current().Commit();
}

}  // namespace engine
