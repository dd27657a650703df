#pragma once
// The saturation/value picture behind the box slider, redrawn from scratch every frame
// for the hue slider's current hue: saturation grows to the right, value upwards.
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace engine {
class RawImage;
class Slider;
struct Texture;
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
  // The picture drawn last; drawn over again while only the raw image shows it.
  std::shared_ptr<engine::Texture> _texture;
  std::vector<float> _columns;  // per column, what the pixels share
  int _textureWidth;
  int _textureHeight;
};

}  // namespace Korvane::Menu
