/*
 * Builds the test scenes' UI in layers: a canvas at the root, panels placed under a parent, and
 * labels that are panels with text. The returned references are for further setup; the scene and
 * the parent objects hold what was created.
 */
#include "app/scenario/TestUi.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace app::scenario {

engine::SceneObject& AddCanvas(engine::Scene& scene) {
  engine::SceneObject& canvas = scene.CreateRoot("Canvas");
  canvas.AddComponent<engine::Canvas>();
  return canvas;
}

engine::SceneObject& AddPanel(engine::SceneObject& parent, std::string name, engine::Vec2 centre,
                              engine::Vec2 size) {
  engine::SceneObject& panel = parent.AddChild(std::move(name));
  // Both anchors sit at the parent's middle, so a centre of {0, 0} puts a caption in the middle of
  // its button.
  panel.AddComponent<engine::RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.5f, 0.5f}, centre,
                                                              size);
  return panel;
}

engine::Label& AddLabel(engine::SceneObject& parent, std::string name, engine::Vec2 centre,
                        std::string text) {
  auto& label = AddPanel(parent, std::move(name), centre, {400, 50}).AddComponent<engine::Label>();
  label.text = std::move(text);
  return label;
}

}  // namespace app::scenario
