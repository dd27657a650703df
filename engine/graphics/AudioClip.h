#pragma once
// A sound by name and length; there is no sample data, the front-end may play a tone.
#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
};

}  // namespace engine
