#include "content/city/CareerLevels.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "content/city/LevelFile.h"

namespace content {
namespace {

struct Levels {
  std::optional<std::filesystem::path> folder;
  std::optional<std::vector<LevelData>> read;
};

Levels& State() {
  static Levels levels;
  return levels;
}

// The NN of "levelNN.json", else none.
std::optional<int> LevelNumber(const std::string& file) {
  constexpr std::string_view kPrefix = "level", kSuffix = ".json";
  if (file.size() != kPrefix.size() + 2 + kSuffix.size() || !file.starts_with(kPrefix) ||
      !file.ends_with(kSuffix))
    return std::nullopt;
  const char tens = file[kPrefix.size()], ones = file[kPrefix.size() + 1];
  if (!std::isdigit(static_cast<unsigned char>(tens)) ||
      !std::isdigit(static_cast<unsigned char>(ones)))
    return std::nullopt;
  return (tens - '0') * 10 + (ones - '0');
}

void ReplaceFromFolder(const std::filesystem::path& folder, std::vector<LevelData>& levels) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error))
    files.push_back(entry->path());
  if (error)
    throw LevelFileError(folder.string() + ": cannot read the level folder: " + error.message());
  std::sort(files.begin(), files.end());  // the same first fault on every machine
  for (const std::filesystem::path& file : files) {
    const std::optional<int> number = LevelNumber(file.filename().string());
    if (!number) continue;
    if (*number < 1 || *number > static_cast<int>(levels.size()))
      throw LevelFileError(file.string() + ": there is no built-in level " +
                           std::to_string(*number) + " to replace (level01.json to level" +
                           std::to_string(levels.size()) + ".json)");
    levels[*number - 1] = ReadLevelFile(file);
  }
}

}  // namespace

void UseLevelFolder(const std::optional<std::filesystem::path>& folder) {
  State() = {folder, std::nullopt};
  try {
    CareerLevels();
  } catch (const LevelFileError&) {
    State() = {};  // the built-in levels again, for whoever reads them next
    throw;
  }
}

const std::vector<LevelData>& CareerLevels() {
  Levels& state = State();
  if (!state.read) {
    std::vector<LevelData> read;
    for (const LevelText& level : LevelTexts()) read.push_back(ParseLevel(level.file, level.text));
    if (state.folder) ReplaceFromFolder(*state.folder, read);
    state.read = std::move(read);
  }
  return *state.read;
}

}  // namespace content
