// The colour box's picture, byte for byte what Color::FromHSV gives for each pixel at every
// hue, redrawn into the same picture while only its raw image shows it.
#include "src/menu/tuning/ColorBox.h"

#include <gtest/gtest.h>

#include "engine/core/SceneFixture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texture.h"

namespace test {
namespace {

engine::Texture Reference(float hue, int width, int height) {
  engine::Texture texture(width, height);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      texture.SetPixel(x, y,
                       engine::Color::FromHSV(hue, static_cast<float>(x) / width,
                                              static_cast<float>(y) / height));
  return texture;
}

class ColorBoxTest : public SceneFixture {};

TEST_F(ColorBoxTest, EveryHueGivesFromHsvsBytesInTheSamePicture) {
  engine::Slider* hue = nullptr;
  engine::RawImage* image = nullptr;
  Load("Box", [&](engine::Scene& scene) {
    engine::SceneObject& box = scene.CreateRoot("Box");
    hue = &box.AddComponent<engine::Slider>();
    image = &box.AddComponent<engine::RawImage>();
    box.AddComponent<Korvane::Menu::ColorBox>(hue, 96, 64);
  });
  const engine::Texture* picture = nullptr;
  // Each sector of the hue circle, its edges, and the top end.
  for (const float value : {0.0f, 0.1f, 1 / 6.0f, 0.25f, 2 / 6.0f, 0.45f, 0.5f, 0.6f, 4 / 6.0f,
                            0.75f, 5 / 6.0f, 0.9f, 0.999f, 1.0f}) {
    hue->SetValue(value);
    Frames(1);
    ASSERT_TRUE(image->texture);
    EXPECT_EQ(image->texture->pixels, Reference(hue->Value(), 96, 64).pixels) << value;
    if (picture) {
      EXPECT_EQ(image->texture.get(), picture) << "redrawn in place";
    }
    picture = image->texture.get();
  }
}

}  // namespace
}  // namespace test
