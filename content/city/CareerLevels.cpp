#include "content/city/CareerLevels.h"

#include <optional>

#include "content/city/LevelFile.h"

namespace content {

const std::vector<LevelData>& CareerLevels() {
  static std::optional<std::vector<LevelData>> levels;
  if (!levels) {
    std::vector<LevelData> read;
    for (const LevelText& level : LevelTexts()) read.push_back(ParseLevel(level.file, level.text));
    levels = std::move(read);
  }
  return *levels;
}

}  // namespace content
