#pragma once
// Per-car preference keys: a prefix followed by the car's index in decimal ("Wheel3").
#include <string>
#include <string_view>

namespace Korvane::Menu {

inline std::string CarKey(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

}  // namespace Korvane::Menu
