/*
 * Turns a text into a coverage mask once, keeps it by text, size and alignment, and tints it onto
 * the surface at each draw. Draw settles the size and place, and Render finds the mask or has
 * Rasterise make it. Colour is not part of the key, so a label that only changes colour reuses its
 * mask.
 */
#include "app/render/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace app::render {
namespace {

// Beyond this many different texts the kept lines are dropped and rendered afresh, so
// a counting label cannot grow the store without bound.
constexpr std::size_t kKeptLines = 512;
constexpr int kLargestPixelSize = 512;

}  // namespace

const TextPainter::Coverage& TextPainter::Render(const std::string& text, int pixelSize,
                                                 engine::TextAlignment alignment) {
  const auto key = std::make_tuple(text, pixelSize, alignment);
  if (const auto found = rendered_.find(key); found != rendered_.end()) return found->second;
  // Clearing invalidates references returned earlier, so a caller must finish with one mask before
  // asking for another.
  if (rendered_.size() >= kKeptLines) rendered_.clear();

  return rendered_.emplace(key, Rasterise(text, pixelSize, alignment)).first->second;
}

void TextPainter::Draw(Surface& surface, const std::string& text, float pixelSize,
                       engine::TextAlignment alignment, const PixelBox& box, const PixelBox& clip,
                       const engine::Color& color) {
  const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 0, kLargestPixelSize);
  if (text.empty() || size < 1 || color.a <= 0) return;
  const Coverage& coverage = Render(text, size, alignment);
  // A text that yields no mask is kept as an empty one, so it is not rasterised again at each
  // draw.
  if (coverage.width == 0) return;

  float left = box.left;
  if (alignment == engine::TextAlignment::Center) left = box.Center().x - coverage.width / 2.0f;
  if (alignment == engine::TextAlignment::Right) left = box.right - coverage.width;
  const int x0 = static_cast<int>(std::lround(left));
  const int y0 = static_cast<int>(std::lround(box.Center().y - coverage.height / 2.0f));
  for (int y = 0; y < coverage.height; ++y) {
    const float rowCenter = y0 + y + 0.5f;
    // A row counts by its middle, with the lower edge excluded, so two clips that share an edge
    // never both draw it.
    if (rowCenter < clip.top || rowCenter >= clip.bottom) continue;
    for (int x = 0; x < coverage.width; ++x) {
      const float columnCenter = x0 + x + 0.5f;
      if (columnCenter < clip.left || columnCenter >= clip.right) continue;
      const unsigned char alpha = coverage.alpha[static_cast<std::size_t>(y) * coverage.width + x];
      if (alpha) surface.Blend(x0 + x, y0 + y, color, alpha / 255.0f);
    }
  }
}

}  // namespace app::render
