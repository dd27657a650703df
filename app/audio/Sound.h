#pragma once
// One thing that may sound in a frame, as the scene tells it to the mixer.
#include <string>

namespace app::audio {

struct Sound {
  const void* key = nullptr;  // who makes it (an audio source, a car); stable between frames
  std::string clip;
  float length = 0;  // seconds
  int plays = 0;     // how often it was started: a new count starts the clip again
  bool playing = false;
  bool loop = false;
  float pitch = 1;
  float volume = 1;  // after the distance to the listener
};

}  // namespace app::audio
