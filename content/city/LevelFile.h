#pragma once
// Reading a career level from its JSON file. Every field is checked; a missing or wrong
// one stops the reading with a LevelFileError that names the file, the field and what
// was expected, so a designer can fix the file from the message alone:
//   level03.json: field "obstacles[2].size": expected an array of 3 numbers above 0
//
// The format (positions [x, z] in metres, yaw and pitch in degrees, sizes in metres):
//   {
//     "title": "First bay",
//     "minutes": 2,                                  whole minutes on the clock, 1..30
//     "spawn": {"position": [0, -14], "yaw": 0},
//     "target": {"position": [0, 8], "yaw": 0, "size": [3.6, 6.5], "hold": 2},
//     "obstacles": [{"kind": "cone|barrier|parked-car|wall",
//                    "position": [x, z], "yaw": 0, "size": [w, h, l]}],
//     "props": [{"kind": "bin|hydrant|crate", "position": [x, z], "yaw": 0}],
//     "decoration": [{"kind": "ramp|kerb|tree|lamp|building|paint",
//                     "position": [x, z], "yaw": 0, "size": [w, h, l], "pitch": 0}]
//   }
// "yaw" may be left out (0); "props" and "decoration" may be left out (none); "pitch"
// is for ramps only. Unknown fields are errors too, so a misspelt one is not ignored.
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
LevelData ReadLevelFile(const std::filesystem::path& path);

}  // namespace content
