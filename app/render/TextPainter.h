#pragma once
// Draws labels' text with the UI font, rasterised by stb_truetype (TextPainterStb.cpp) on
// the desktop and in the browser alike. Rendered lines are kept for reuse, since most
// labels show the same text frame after frame.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/render/PixelBox.h"
#include "app/render/Surface.h"
#include "engine/ui/Label.h"

namespace app::render {

class TextPainter {
 public:
  // Throws FontMissing when no font file is found or it cannot be opened.
  TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;
  ~TextPainter();

  // Draws `text` in `box` at `pixelSize`: centred vertically, placed horizontally by
  // `alignment`, tinted by `color`. Text wider than the box runs over its sides, and
  // "\n" starts a new line.
  void Draw(Surface& surface, const std::string& text, float pixelSize,
            engine::TextAlignment alignment, const PixelBox& box, const PixelBox& clip,
            const engine::Color& color);

 private:
  // How much of each pixel the text covers, 0..255, row by row from the top.
  struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> alpha;
  };
  const Coverage& Render(const std::string& text, int pixelSize, engine::TextAlignment alignment);
  // The platform's rasteriser draws one text afresh.
  Coverage Rasterise(const std::string& text, int pixelSize, engine::TextAlignment alignment);

  struct Font;
  std::unique_ptr<Font> font_;
  std::map<std::tuple<std::string, int, engine::TextAlignment>, Coverage> rendered_;
};

}  // namespace app::render
