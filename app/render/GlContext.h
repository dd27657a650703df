#pragma once
// The OpenGL ES 3.0 context the renderer draws with. A window brings its own (made
// current before the renderer is built); headless runs (screenshots, tests, benchmarks)
// share one off-screen context on the driver's surfaceless platform, so no display is
// needed.
#include <stdexcept>
#include <string>

namespace app::render {

// No GL ES 3.0 context could be had; the message says what is missing.
class GlUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Makes the process's off-screen context current, creating it the first time.
// Throws GlUnavailable.
void MakeHeadlessContextCurrent();

}  // namespace app::render
