#include "src/menu/tuning/ColorBox.h"

#include <memory>

#include "engine/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"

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

void ColorBox::RegenerateSVTexture() {
  if (!_image) return;
  const float hue = _hSlider ? _hSlider->Value() : 0.0f;
  // The old picture goes at once; the raw image holds the only reference to it.
  _image->texture.reset();
  auto texture = std::make_shared<engine::Texture>(_textureWidth, _textureHeight);
  for (int x = 0; x < _textureWidth; ++x) {
    const float saturation = static_cast<float>(x) / static_cast<float>(_textureWidth);
    for (int y = 0; y < _textureHeight; ++y) {
      const float value = static_cast<float>(y) / static_cast<float>(_textureHeight);
      texture->SetPixel(x, y, engine::Color::FromHSV(hue, saturation, value));
    }
  }
  _image->texture = std::move(texture);
}

}  // namespace Korvane::Menu
