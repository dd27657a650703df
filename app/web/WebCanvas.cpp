/*
 * Creates the WebGL 2 context and keeps the canvas's pixel size in step with its size on the page.
 * The constructor ends with Fit, so both sizes are set before anyone reads them.
 */
#include "app/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace app {

WebCanvas::WebCanvas() {
  EmscriptenWebGLContextAttributes wanted;
  emscripten_webgl_init_context_attributes(&wanted);
  wanted.majorVersion = 2;
  wanted.minorVersion = 0;
  wanted.depth = EM_TRUE;
  wanted.alpha = EM_FALSE;
  wanted.antialias = EM_FALSE;
  context_ = emscripten_webgl_create_context(kCanvas, &wanted);
  // Emscripten reports failure as a handle of zero or below.
  if (context_ <= 0)
    throw std::runtime_error("this browser gives the page no WebGL 2 context (error " +
                             std::to_string(context_) + ")");
  emscripten_webgl_make_context_current(context_);
  Fit();
}

WebCanvas::~WebCanvas() {
  emscripten_webgl_destroy_context(context_);
}

void WebCanvas::Fit() {
  double width = 0, height = 0;
  emscripten_get_element_css_size(kCanvas, &width, &height);
  const double ratio = emscripten_get_device_pixel_ratio();
  // At least 1 each way, because WebInput divides by the page size.
  page_ = {static_cast<float>(std::max(width, 1.0)), static_cast<float>(std::max(height, 1.0))};
  const int pixelsWide = std::max(1, static_cast<int>(std::lround(width * ratio)));
  const int pixelsHigh = std::max(1, static_cast<int>(std::lround(height * ratio)));
  // Setting a canvas's size clears it even when nothing changes, so it is done only on a
  // difference. For example, 411 CSS pixels at a ratio of 2.625 make 1079.
  if (pixelsWide != static_cast<int>(picture_.x) || pixelsHigh != static_cast<int>(picture_.y))
    emscripten_set_canvas_element_size(kCanvas, pixelsWide, pixelsHigh);
  picture_ = {static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)};
}

}  // namespace app
