/*
 * Opens the store read-only, warns on `err` about entries it had to drop, and prints the rest to
 * `out` as columns or JSON, so the warnings never mix with the listing. Both forms choose by the
 * type held in the value and build on FloatText for floats.
 */
#include "app/PrefsCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/prefs/PreferenceStore.h"

namespace app {
namespace {

using engine::PrefEntry;
using Json = nlohmann::json;

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
  // The shortest form of a float fits well within 32 characters, so the error code is not looked
  // at. to_chars writes no terminator, hence the end pointer.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Text is quoted and escaped so empty values, spaces and line breaks stay visible.
std::string QuotedText(const std::string& text) {
  // With `replace`, bytes that are not valid UTF-8 become a replacement character; by default dump
  // would throw.
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string PlainValue(const engine::PrefValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  if (const auto* real = std::get_if<float>(&value)) return FloatText(*real);
  return QuotedText(std::get<std::string>(value));
}

Json JsonValue(const engine::PrefValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  if (const auto* real = std::get_if<float>(&value)) {
    // JSON has no NaN or infinity, so those are written as text.
    if (!std::isfinite(*real)) return FloatText(*real);
    // Going through the shortest text keeps 0.1f from printing as 0.10000000149011612.
    const std::string text = FloatText(*real);
    // 0.1f becomes the text "0.1" and then the double nearest to 0.1, which prints as 0.1.
    double shortest = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
  }
  return std::get<std::string>(value);
}

// A longer type name would make the unsigned subtraction in PrintPlain wrap round to a huge
// padding, so raise this with any such type.
constexpr std::size_t kTypeWidth = 5;  // "float", the longest type name

void PrintPlain(const std::vector<PrefEntry>& entries, std::ostream& out) {
  // Keys are padded to the longest plus two spaces: beside a 7-byte key, a 5-byte one gets 7 - 5 +
  // 2 = 4.
  std::size_t keyWidth = 0;
  for (const auto& entry : entries) keyWidth = std::max(keyWidth, entry.key.size());
  for (const auto& entry : entries) {
    const std::string_view type = engine::TypeName(engine::TypeOf(entry.value));
    out << entry.key << std::string(keyWidth - entry.key.size() + 2, ' ') << type
        << std::string(kTypeWidth - type.size() + 2, ' ') << PlainValue(entry.value) << '\n';
  }
}

void PrintJson(const std::vector<PrefEntry>& entries, std::ostream& out) {
  // Starts as an array so that an empty store prints [] and not null.
  Json list = Json::array();
  for (const auto& entry : entries) {
    list.push_back({{"key", entry.key},
                    {"type", engine::TypeName(engine::TypeOf(entry.value))},
                    {"value", JsonValue(entry.value)}});
  }
  out << list.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace

int RunPrefsCommand(const std::string& storePath, bool json, std::ostream& out, std::ostream& err) {
  try {
    const engine::PreferenceStore store = engine::PreferenceStore::OpenReadOnly(storePath);
    for (const auto& dropped : store.Dropped()) {
      err << "warning: entry '" << dropped.key << "' cannot be read (" << dropped.reason
          << "); it is left out\n";
    }
    const std::vector<PrefEntry> entries = store.Entries();
    if (json) {
      PrintJson(entries, out);
    } else {
      PrintPlain(entries, out);
    }
    return 0;
  } catch (const engine::PreferenceStoreError& error) {
    err << "error: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace app
