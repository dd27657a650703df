#pragma once
// `--levels DIR`, else $PARKING_GAME_LEVELS: a designer's folder whose levelNN.json files
// replace the built-in levels of those numbers, for `play` and `run` alike.
#include <optional>
#include <ostream>
#include <string>

namespace app {

// Reads the levels with the folder (or the built-in ones alone, when neither names one).
// A fault of a level file is printed to `err`, naming the file and the field, and gives
// false: the command then stops with status 2.
bool UseLevels(const std::optional<std::string>& levelsOption, std::ostream& err);

}  // namespace app
