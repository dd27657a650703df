/*
 * Supplies the career's levels: the built-in texts, any of which a file in a chosen folder can
 * replace. UseLevelFolder reads and checks the replacements at once, and CareerLevels merges them
 * with the built-in levels on its first call and keeps the result. Both work on the single Levels
 * held by State, so choosing a folder also drops the merged list.
 */
#include "content/city/CareerLevels.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>

#include "content/city/LevelFile.h"

namespace content {
namespace {

struct Levels {
  // The folder's levels by index, read when the folder is given; the built-in levels are
  // parsed on first use, since most commands and scenes never need them.
  std::map<std::size_t, LevelData> replacements;
  // Empty until CareerLevels has merged the levels.
  std::optional<std::vector<LevelData>> read;
};

Levels& State() {
  static Levels levels;
  return levels;
}

// The NN of "levelNN.json", else none.
std::optional<int> LevelNumber(const std::string& file) {
  constexpr std::string_view kPrefix = "level", kSuffix = ".json";
  // The exact length is checked first, which keeps the two digit reads in bounds and turns away
  // "level7.json" and "level007.json".
  if (file.size() != kPrefix.size() + 2 + kSuffix.size() || !file.starts_with(kPrefix) ||
      !file.ends_with(kSuffix))
    return std::nullopt;
  const char tens = file[kPrefix.size()], ones = file[kPrefix.size() + 1];
  if (!std::isdigit(static_cast<unsigned char>(tens)) ||
      !std::isdigit(static_cast<unsigned char>(ones)))
    return std::nullopt;
  return (tens - '0') * 10 + (ones - '0');
}

std::map<std::size_t, LevelData> ReadFolder(const std::filesystem::path& folder,
                                            std::size_t builtIn) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // A failure to open or advance ends the loop through `error` and is reported below it, so a
  // partly listed folder is never used.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error))
    files.push_back(entry->path());
  if (error)
    throw LevelFileError(folder.string() + ": cannot read the level folder: " + error.message());
  std::sort(files.begin(), files.end());  // the same first fault on every machine
  std::map<std::size_t, LevelData> levels;
  for (const std::filesystem::path& file : files) {
    const std::optional<int> number = LevelNumber(file.filename().string());
    if (!number) continue;
    // "level00.json" passes LevelNumber and is refused here. Numbers count from 1 and keys from 0,
    // so level03.json is stored under 2.
    if (*number < 1 || *number > static_cast<int>(builtIn))
      throw LevelFileError(file.string() + ": there is no built-in level " +
                           std::to_string(*number) + " to replace (level01.json to level" +
                           std::to_string(builtIn) + ".json)");
    levels.insert_or_assign(*number - 1, ReadLevelFile(file));
  }
  return levels;
}

}  // namespace

void UseLevelFolder(const std::optional<std::filesystem::path>& folder) {
  // This destroys the list CareerLevels returned before, so no reference to it may be kept across
  // this call.
  State() = {};  // the built-in levels alone, also when the folder does not read
  if (folder) State().replacements = ReadFolder(*folder, LevelTexts().size());
}

const std::vector<LevelData>& CareerLevels() {
  Levels& state = State();
  if (!state.read) {
    // Filled locally and stored only when complete: if ParseLevel throws, the next call starts
    // afresh.
    std::vector<LevelData> read;
    for (std::size_t index = 0; index < LevelTexts().size(); ++index) {
      const auto replacement = state.replacements.find(index);
      const LevelText& level = LevelTexts()[index];
      read.push_back(replacement != state.replacements.end() ? replacement->second
                                                             : ParseLevel(level.file, level.text));
    }
    state.read = std::move(read);
  }
  return *state.read;
}

}  // namespace content
