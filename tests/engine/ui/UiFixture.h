#pragma once
// A fresh engine with a 1280 x 720 screen, a helper that places UI objects in one line,
// and pointer gestures that each run one frame.
#include <string>

#include "engine/Input.h"
#include "engine/core/SceneFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace test {

class UiFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    engine::Input::SetScreenSize({1280, 720});
  }
  void TearDown() override {
    SceneFixture::TearDown();
    engine::Input::SetScreenSize({1280, 720});
  }

  static engine::SceneObject& AddCanvas(engine::Scene& scene, const std::string& name,
                                        int sortOrder = 0) {
    auto& object = scene.CreateRoot(name);
    object.AddComponent<engine::Canvas>().sortOrder = sortOrder;
    return object;
  }
  // A child with a rectangle and an image: a panel, or the face of a control.
  static engine::SceneObject& AddPanel(engine::SceneObject& parent, const std::string& name,
                                       engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                                       engine::Vec2 position, engine::Vec2 size,
                                       engine::Vec2 pivot = {0.5f, 0.5f}) {
    auto& object = parent.AddChild(name);
    object.AddComponent<engine::RectTransform>().SetAnchoredRect(anchorMin, anchorMax, position,
                                                                 size, pivot);
    object.AddComponent<engine::Image>().picture = "panel";
    return object;
  }
  // Centred on the parent, `size` wide and high.
  static engine::SceneObject& AddCentred(engine::SceneObject& parent, const std::string& name,
                                         engine::Vec2 size) {
    return AddPanel(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  }

  void Press(engine::Vec2 at) {
    engine::Input::MovePointer(at);
    engine::Input::PressPointer();
    Frames(1);
  }
  void MoveTo(engine::Vec2 at) {
    engine::Input::MovePointer(at);
    Frames(1);
  }
  void Release() {
    engine::Input::ReleasePointer();
    Frames(1);
  }
  void Click(engine::Vec2 at) {
    Press(at);
    Release();
  }
};

}  // namespace test
