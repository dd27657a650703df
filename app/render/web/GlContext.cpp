// The browser draws only into its page's canvas: there is no off-screen context to make.
#include "app/render/GlContext.h"

namespace app::render {

void MakeHeadlessContextCurrent() {
  throw GlUnavailable("the browser build draws only into its page's canvas");
}

}  // namespace app::render
