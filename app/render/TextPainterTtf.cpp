// The desktop's text rasteriser: SDL2_ttf, from the font file of a Debian package.
#include <SDL2/SDL_ttf.h>

#include "app/render/FontFile.h"
#include "app/render/TextPainter.h"

namespace app::render {
namespace {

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

struct TextPainter::Font {
  TTF_Font* font = nullptr;
};

// The destructor does not run when a constructor throws, so a failed open must shut SDL2_ttf down
// here.
TextPainter::TextPainter() {
  const auto file = FindFontFile();
  if (TTF_Init() != 0) throw FontMissing(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
  font_ = std::make_unique<Font>();
  font_->font = TTF_OpenFont(file.c_str(), 24);
  if (!font_->font) {
    // The message is copied before TTF_Quit and later calls can change it.
    const std::string why = TTF_GetError();
    TTF_Quit();
    throw FontMissing("cannot open the font " + file.string() + ": " + why);
  }
}

// The font has to be closed while SDL2_ttf is still running.
TextPainter::~TextPainter() {
  TTF_CloseFont(font_->font);
  TTF_Quit();
}

// Draws the text in white and keeps only its alpha, since Draw adds the colour. If rendering or
// converting fails, the mask stays 0 wide and Draw skips it.
TextPainter::Coverage TextPainter::Rasterise(const std::string& text, int pixelSize,
                                             engine::TextAlignment alignment) {
  Coverage coverage;
  // Size and alignment stay set on the shared font, so both are set anew for each text.
  TTF_SetFontSize(font_->font, pixelSize);
  TTF_SetFontWrappedAlign(font_->font, WrappedAlign(alignment));
  // A wrap length of 0 breaks lines only at "\n".
  if (SDL_Surface* drawn =
          TTF_RenderUTF8_Blended_Wrapped(font_->font, text.c_str(), {255, 255, 255, 255}, 0)) {
    // RGBA32 puts the bytes in the order R, G, B, A on any machine, so alpha is at offset 3. Rows
    // are stepped by pitch because they may be padded.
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
  return coverage;
}

}  // namespace app::render
