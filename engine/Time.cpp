/*
 * Steps the shared game clock, which Reset returns to before frame 1.
 */
#include "engine/Time.h"

namespace engine {

void Time::BeginFrame(float delta) {
  if (frames_ > 0) now_ += delta;
  delta_ = delta;
  ++frames_;
}

void Time::Reset() {
  now_ = 0;
  delta_ = 0;
  frames_ = 0;
}

}  // namespace engine
