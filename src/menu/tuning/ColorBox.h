#pragma once
// The saturation/value picture behind the box slider, redrawn from scratch every frame
// for the hue slider's current hue: saturation grows to the right, value upwards.
#include "engine/Component.h"

namespace engine {
class RawImage;
class Slider;
}  // namespace engine

namespace Korvane::Menu {

class ColorBox : public engine::Component {
 public:
  // `hSlider` may be null (hue 0).
  explicit ColorBox(engine::Slider* hSlider, int textureWidth = 128, int textureHeight = 128)
      : _hSlider(hSlider), _textureWidth(textureWidth), _textureHeight(textureHeight) {}

  void OnCreated() override;
  void OnFrame() override;

 private:
  void RegenerateSVTexture();

  engine::Slider* _hSlider;
  engine::RawImage* _image = nullptr;
  int _textureWidth;
  int _textureHeight;
};

}  // namespace Korvane::Menu
