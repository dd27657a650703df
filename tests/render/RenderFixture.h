#pragma once
// Tiny scenes drawn by the frame renderer: a fresh engine and ad kit for each test, UI
// builders that place a rectangle in one line, and colour checks on the drawn surface.
#include <gtest/gtest.h>

#include <string>

#include "app/render/FrameRenderer.h"
#include "engine/Input.h"
#include "engine/core/SceneFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kits/ads/MediationManager.h"

namespace test {

using app::render::Surface;
using engine::Color;
using engine::Vec2;

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

class RenderFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    engine::Input::SetScreenSize({1280, 720});
    adkit::MediationManager::ResetForTests();
  }
  // The scene goes first: its ad controller lets go of the kit as it is torn down.
  void TearDown() override {
    SceneFixture::TearDown();
    adkit::MediationManager::ResetForTests();
    engine::Input::SetScreenSize({1280, 720});
  }

  Surface Draw(int width = 320, int height = 180) {
    Surface surface(width, height);
    renderer_.Render(engine::SceneManager::Active(), surface);
    return surface;
  }

  static engine::SceneObject& AddCanvas(engine::Scene& scene, const std::string& name = "Canvas",
                                        int sortOrder = 0) {
    auto& object = scene.CreateRoot(name);
    object.AddComponent<engine::Canvas>().sortOrder = sortOrder;
    return object;
  }
  // A rectangle with its lower-left corner at `corner` (reference units from the
  // parent's lower-left corner) and of `size`.
  static engine::SceneObject& AddRect(engine::SceneObject& parent, const std::string& name,
                                      Vec2 corner, Vec2 size) {
    auto& object = parent.AddChild(name);
    object.AddComponent<engine::RectTransform>().SetAnchoredRect({0, 0}, {0, 0}, corner, size,
                                                                 {0, 0});
    return object;
  }
  static engine::Image& AddImage(engine::SceneObject& parent, const std::string& name, Vec2 corner,
                                 Vec2 size, Color color, const std::string& picture = "") {
    auto& image = AddRect(parent, name, corner, size).AddComponent<engine::Image>();
    image.color = color;
    image.picture = picture;
    return image;
  }
  // A canvas whose 1280 x 720 reference units fill the screen, under a black backdrop.
  engine::SceneObject& LoadUiScene(const std::string& name = "Ui") {
    engine::Scene& scene = Load(name, [](engine::Scene& built) {
      auto& canvas = AddCanvas(built);
      AddImage(canvas, "Backdrop", {0, 0}, {1280, 720}, {0, 0, 0, 1});
    });
    return *scene.Find("Canvas");
  }

  // The pixel at `at` in screen pixels (origin bottom-left) of the surface.
  static Color At(const Surface& surface, Vec2 at) {
    return surface.Pixel(static_cast<int>(at.x), surface.Height() - 1 - static_cast<int>(at.y));
  }
  static bool Near(const Color& a, const Color& b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  }
  static std::string Text(const Color& c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
  }
  // How many pixels of the surface are not black.
  static int LitPixels(const Surface& surface) {
    int lit = 0;
    for (int y = 0; y < surface.Height(); ++y)
      for (int x = 0; x < surface.Width(); ++x) {
        const Color c = surface.Pixel(x, y);
        if (c.r + c.g + c.b > 0.05f) ++lit;
      }
    return lit;
  }

  app::render::FrameRenderer renderer_;
};

}  // namespace test
