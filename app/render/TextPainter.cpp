#include "app/render/TextPainter.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "app/render/FontFile.h"

namespace app::render {
namespace {

// Beyond this many different texts the kept lines are dropped and rendered afresh, so
// a counting label cannot grow the store without bound.
constexpr std::size_t kKeptLines = 512;
constexpr int kLargestPixelSize = 512;

int WrappedAlign(engine::TextAlignment alignment) {
  switch (alignment) {
    case engine::TextAlignment::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case engine::TextAlignment::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_CENTER;
  }
}

}  // namespace

TextPainter::TextPainter() {
  const auto file = FindFontFile();
  if (TTF_Init() != 0) throw FontMissing(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
  font_ = TTF_OpenFont(file.c_str(), 24);
  if (!font_) {
    const std::string why = TTF_GetError();
    TTF_Quit();
    throw FontMissing("cannot open the font " + file.string() + ": " + why);
  }
}

TextPainter::~TextPainter() {
  TTF_CloseFont(font_);
  TTF_Quit();
}

const TextPainter::Coverage& TextPainter::Render(const std::string& text, int pixelSize,
                                                 engine::TextAlignment alignment) {
  const auto key = std::make_tuple(text, pixelSize, alignment);
  if (const auto found = rendered_.find(key); found != rendered_.end()) return found->second;
  if (rendered_.size() >= kKeptLines) rendered_.clear();

  Coverage coverage;
  TTF_SetFontSize(font_, pixelSize);
  TTF_SetFontWrappedAlign(font_, WrappedAlign(alignment));
  // A wrap length of 0 breaks lines only at "\n".
  if (SDL_Surface* drawn =
          TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), {255, 255, 255, 255}, 0)) {
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (pixels) {
      coverage.width = pixels->w;
      coverage.height = pixels->h;
      coverage.alpha.resize(static_cast<std::size_t>(pixels->w) * pixels->h);
      const auto* bytes = static_cast<const unsigned char*>(pixels->pixels);
      for (int y = 0; y < pixels->h; ++y)
        for (int x = 0; x < pixels->w; ++x)
          coverage.alpha[static_cast<std::size_t>(y) * pixels->w + x] =
              bytes[y * pixels->pitch + x * 4 + 3];
      SDL_FreeSurface(pixels);
    }
  }
  return rendered_.emplace(key, std::move(coverage)).first->second;
}

void TextPainter::Draw(Surface& surface, const std::string& text, float pixelSize,
                       engine::TextAlignment alignment, const PixelBox& box, const PixelBox& clip,
                       const engine::Color& color) {
  const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 0, kLargestPixelSize);
  if (text.empty() || size < 1 || color.a <= 0) return;
  const Coverage& coverage = Render(text, size, alignment);
  if (coverage.width == 0) return;

  float left = box.left;
  if (alignment == engine::TextAlignment::Center) left = box.Center().x - coverage.width / 2.0f;
  if (alignment == engine::TextAlignment::Right) left = box.right - coverage.width;
  const int x0 = static_cast<int>(std::lround(left));
  const int y0 = static_cast<int>(std::lround(box.Center().y - coverage.height / 2.0f));
  for (int y = 0; y < coverage.height; ++y) {
    const float rowCenter = y0 + y + 0.5f;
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
