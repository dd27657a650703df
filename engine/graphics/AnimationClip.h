#pragma once
// A named animation of a set length; when it ends it can raise an event that every
// component of the animated object hears (Component::OnAnimationEvent).
#include <string>

namespace engine {

struct AnimationClip {
  std::string name;
  float length = 0;      // seconds of game time
  std::string endEvent;  // empty: the clip ends silently
};

}  // namespace engine
