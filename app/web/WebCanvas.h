#pragma once
// The page's canvas and its WebGL 2 context: the canvas fills the browser's window, at the
// device's pixel ratio, so a phone's screen gets a pixel of the picture for each of its own.
#include <emscripten/html5_webgl.h>

#include "engine/Transform.h"

namespace app {

class WebCanvas {
 public:
  // Throws std::runtime_error when the browser gives no WebGL 2 context.
  WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;
  ~WebCanvas();

  // Matches the canvas's pixels to its size on the page, once a frame (the window may
  // have turned or been resized).
  void Fit();
  engine::Vec2 PictureSize() const { return picture_; }
  // The canvas's size on the page, in CSS pixels.
  engine::Vec2 PageSize() const { return page_; }

 private:
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  engine::Vec2 picture_{1, 1};
  engine::Vec2 page_{1, 1};
};

// The canvas's CSS selector, as the page names it.
inline constexpr const char* kCanvas = "#canvas";

}  // namespace app
