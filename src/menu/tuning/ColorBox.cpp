#include "src/menu/tuning/ColorBox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texture.h"

namespace Korvane::Menu {

void ColorBox::OnCreated() {
  _image = GetComponent<engine::RawImage>();
  if (!_image)
    engine::Log::Warning("ColorBox on '" + Object().Path() +
                         "' has no RawImage on its object; add one to show the colour picture");
}

void ColorBox::OnFrame() {
  RegenerateSVTexture();
}

namespace {

// Color::FromHSV(hue, x / width, y / height) for every pixel, with what depends on the
// hue alone worked out once and what depends on the column once per column: the same
// arithmetic in the same order, so the same bytes.
template <class Pick>
void FillHsv(engine::Texture& texture, float f, std::vector<float>& columns, Pick pick) {
  const int width = texture.width;
  columns.resize(3 * static_cast<std::size_t>(width));
  float* oneLessS = columns.data();
  float* oneLessSF = oneLessS + width;
  float* oneLessSRest = oneLessSF + width;
  for (int x = 0; x < width; ++x) {
    const float saturation = static_cast<float>(x) / static_cast<float>(width);
    oneLessS[x] = 1 - saturation;
    oneLessSF[x] = 1 - saturation * f;
    oneLessSRest[x] = 1 - saturation * (1 - f);
  }
  std::uint8_t* out = texture.pixels.data();
  for (int y = 0; y < texture.height; ++y) {
    const float v = static_cast<float>(y) / static_cast<float>(texture.height);
    for (int x = 0; x < width; ++x, out += 4) {
      const float p = v * oneLessS[x], q = v * oneLessSF[x], t = v * oneLessSRest[x];
      const auto [r, g, b] = pick(v, p, q, t);
      out[0] = engine::Texture::ToByte(r);
      out[1] = engine::Texture::ToByte(g);
      out[2] = engine::Texture::ToByte(b);
      out[3] = 255;
    }
  }
}

struct Rgb {
  float r, g, b;
};

}  // namespace

void ColorBox::RegenerateSVTexture() {
  if (!_image) return;
  float hue = _hSlider ? _hSlider->Value() : 0.0f;
  // Drawn into last frame's picture while nobody but the raw image holds it: a frame of
  // the paint window allocates nothing. Anyone else holding it keeps what they have.
  const bool reuse = _texture && _image->texture == _texture && _texture.use_count() == 2 &&
                     _texture->width == std::max(_textureWidth, 0) &&
                     _texture->height == std::max(_textureHeight, 0);
  if (!reuse) {
    _image->texture.reset();
    _texture = std::make_shared<engine::Texture>(_textureWidth, _textureHeight);
  }
  // As Color::FromHSV splits the hue.
  hue = hue - std::floor(hue);
  const float scaled = hue * 6.0f;
  const int sector = static_cast<int>(scaled) % 6;
  const float f = scaled - std::floor(scaled);
  engine::Texture& texture = *_texture;
  switch (sector) {
    case 0:
      FillHsv(texture, f, _columns, [](float v, float p, float, float t) { return Rgb{v, t, p}; });
      break;
    case 1:
      FillHsv(texture, f, _columns, [](float v, float p, float q, float) { return Rgb{q, v, p}; });
      break;
    case 2:
      FillHsv(texture, f, _columns, [](float v, float p, float, float t) { return Rgb{p, v, t}; });
      break;
    case 3:
      FillHsv(texture, f, _columns, [](float v, float p, float q, float) { return Rgb{p, q, v}; });
      break;
    case 4:
      FillHsv(texture, f, _columns, [](float v, float p, float, float t) { return Rgb{t, p, v}; });
      break;
    default:
      FillHsv(texture, f, _columns, [](float v, float p, float q, float) { return Rgb{v, p, q}; });
      break;
  }
  _image->texture = _texture;
}

}  // namespace Korvane::Menu
