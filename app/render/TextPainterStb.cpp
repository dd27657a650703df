// The text rasteriser: stb_truetype over the font file of a Debian package (in the browser,
// the copy the page carries in its file system at the same path). Lines break at "\n"
// only, each placed in the text's width by the alignment.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "app/render/FontFile.h"
#include "app/render/TextPainter.h"

namespace app::render {
namespace {

// The next code point of UTF-8 text; a broken sequence reads as one replacement character.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
  // The cast keeps bytes from 0x80 up positive where plain char is signed; the comparisons below
  // rely on it.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // How many bytes follow the lead; -1 marks a continuation byte found where a lead should be.
  const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra == 0) return byte(at++);
  // A sequence cut off by the end of the text also lands here. At least one byte is consumed on
  // every path, which is what ends the loop in Lines.
  if (extra < 0 || at + extra >= text.size()) {
    ++at;
    return U'\uFFFD';
  }
  // The mask strips the length bits from the lead. For C3 A9, extra is 1, the lead leaves 3, and 3
  // shifted by six bits plus 0x29 gives 0xE9.
  char32_t code = lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      // Only the lead is skipped, so the byte that broke the sequence is read again: C3 41 gives a
      // replacement character and then "A".
      ++at;
      return U'\uFFFD';
    }
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  at += extra + 1;
  return code;
}

// The result holds at least one line, even for empty text, and Rasterise relies on that. "a\n"
// gives two lines, the second empty.
std::vector<std::u32string> Lines(const std::string& text) {
  std::vector<std::u32string> lines(1);
  for (std::size_t at = 0; at < text.size();) {
    const char32_t code = NextCodePoint(text, at);
    if (code == U'\n')
      lines.emplace_back();
    else
      lines.back().push_back(code);
  }
  return lines;
}

}  // namespace

// The font info points into these bytes, so they must stay in place and unchanged as long as it is
// used.
struct TextPainter::Font {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
};

TextPainter::TextPainter() : font_(std::make_unique<Font>()) {
  const auto file = FindFontFile();
  std::ifstream in(file, std::ios::binary);
  font_->bytes.assign(std::istreambuf_iterator<char>(in), {});
  // A file that cannot be opened reads as no bytes, so the emptiness test covers it and also keeps
  // stb_truetype from being given an empty buffer.
  if (font_->bytes.empty() || !stbtt_InitFont(&font_->info, font_->bytes.data(),
                                              stbtt_GetFontOffsetForIndex(font_->bytes.data(), 0)))
    throw FontMissing("cannot read the font " + file.string());
}

TextPainter::~TextPainter() = default;

// Works in two passes: the first measures each line to size the mask, the second moves a pen along
// the same advances and kerning to place the glyphs. The two sums must stay alike, or lines would
// no longer fit the width and alignment worked out for them.
TextPainter::Coverage TextPainter::Rasterise(const std::string& text, int pixelSize,
                                             engine::TextAlignment alignment) {
  const stbtt_fontinfo& font = font_->info;
  // A size is the em in pixels, as SDL2_ttf takes it.
  const float scale = stbtt_ScaleForMappingEmToPixels(&font, static_cast<float>(pixelSize));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
  // Ascent and descent each in whole pixels, the baseline on a pixel row.
  const float baseline = std::ceil(ascent * scale);
  // Descent is negative below the baseline, hence the sign. At scale 0.01, an ascent of 930 and a
  // descent of -240 give 10 + 3 = 13 rows, and with no gap a line skip of 12.
  const int height = static_cast<int>(baseline + std::ceil(-descent * scale));
  const int lineSkip = static_cast<int>(std::ceil((ascent - descent + gap) * scale));

  const std::vector<std::u32string> lines = Lines(text);
  std::vector<float> widths;
  for (const std::u32string& line : lines) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&font, static_cast<int>(line[i]), &advance, &bearing);
      width += advance * scale;
      if (i + 1 < line.size())
        width += scale * stbtt_GetCodepointKernAdvance(&font, static_cast<int>(line[i]),
                                                       static_cast<int>(line[i + 1]));
    }
    widths.push_back(width);
  }
  Coverage coverage;
  coverage.width = static_cast<int>(std::ceil(*std::max_element(widths.begin(), widths.end())));
  // Only one line needs the full height and the others add a skip each: two lines of height 13 and
  // skip 12 make 25 rows.
  coverage.height = height + lineSkip * static_cast<int>(lines.size() - 1);
  if (coverage.width <= 0) return {};
  coverage.alpha.assign(static_cast<std::size_t>(coverage.width) * coverage.height, 0);

  for (std::size_t row = 0; row < lines.size(); ++row) {
    const std::u32string& line = lines[row];
    float x = 0;
    if (alignment == engine::TextAlignment::Center) x = (coverage.width - widths[row]) / 2;
    if (alignment == engine::TextAlignment::Right) x = coverage.width - widths[row];
    const float lineBaseline = baseline + static_cast<float>(row * lineSkip);
    for (std::size_t i = 0; i < line.size(); ++i) {
      const int code = static_cast<int>(line[i]);
      // The pen's fraction goes into the glyph's rasterising and its whole part into the placing:
      // at x 10.25 the glyph is drawn shifted by 0.25 and placed from column 10.
      const float shift = x - std::floor(x);
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetCodepointBitmapBoxSubpixel(&font, code, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
      const int glyphWidth = x1 - x0, glyphHeight = y1 - y0;
      // A space has no bitmap but still moves the pen below.
      if (glyphWidth > 0 && glyphHeight > 0) {
        std::vector<unsigned char> glyph(static_cast<std::size_t>(glyphWidth) * glyphHeight);
        stbtt_MakeCodepointBitmapSubpixel(&font, glyph.data(), glyphWidth, glyphHeight, glyphWidth,
                                          scale, scale, shift, 0, code);
        const int left = static_cast<int>(std::floor(x)) + x0;
        const int top = static_cast<int>(std::lround(lineBaseline)) + y0;
        for (int gy = 0; gy < glyphHeight; ++gy) {
          const int y = top + gy;
          // Glyphs can reach past their advance or the font's ascent, so what falls outside the
          // mask is cut off.
          if (y < 0 || y >= coverage.height) continue;
          for (int gx = 0; gx < glyphWidth; ++gx) {
            const int cx = left + gx;
            if (cx < 0 || cx >= coverage.width) continue;
            unsigned char& pixel =
                coverage.alpha[static_cast<std::size_t>(y) * coverage.width + cx];
            // Glyphs that touch keep the darker ink of either.
            pixel = std::max(pixel, glyph[static_cast<std::size_t>(gy) * glyphWidth + gx]);
          }
        }
      }
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&font, code, &advance, &bearing);
      x += advance * scale;
      if (i + 1 < line.size())
        x += scale * stbtt_GetCodepointKernAdvance(&font, code, static_cast<int>(line[i + 1]));
    }
  }
  return coverage;
}

}  // namespace app::render
