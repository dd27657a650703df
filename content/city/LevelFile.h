#pragma once
// Reading a career level from its JSON file. Every field is checked; a missing or wrong
// one stops the reading with a LevelFileError that names the file, the field and what
// was expected, so a designer can fix the file from the message alone:
//   level03.json: field "obstacles[2].size": expected an array of 3 numbers above 0
//
// The format is described, with a complete example, in docs/level-format.md (whose
// example a test reads). Unknown fields are errors too, so a misspelt one is not ignored.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "content/city/LevelData.h"

namespace content {

class LevelFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `file` is the name the messages use.
LevelData ParseLevel(const std::string& file, const std::string& text);
// The messages name the file by `path`, as given.
LevelData ReadLevelFile(const std::filesystem::path& path);

}  // namespace content
