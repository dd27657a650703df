#pragma once
// What a surface looks like: a name for dumps and a colour whose alpha is its opacity.
// Renderers and projectors hold materials by value, so each has its own instance.
#include <string>

#include "engine/Color.h"

namespace engine {

struct Material {
  std::string name = "Default";
  Color color;
};

}  // namespace engine
