/*
 * Builds UI objects in layers: a child with a placed rectangle, then an image or label on it, then
 * the button or slider behaviour on the image's object. The builders for visible controls return
 * the component, and its Object() serves as the parent for whatever goes inside. Children are
 * appended in call order, so build what must lie on top later.
 */
#include "content/common/Ui.h"

#include "content/common/UiSounds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickSound.h"

namespace content {

// Both anchors are the same point, so the size is absolute and does not stretch with the parent.
// At({1, 1}, {-140, -44}, {240, 60}) spans 260 to 20 units left of the parent's right edge and 74
// to 14 below its top.
Place At(engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
  return {anchor, anchor, offset, size, {0.5f, 0.5f}};
}

// The anchors are opposite corners, so the size is a difference from the parent's: an inset of 4
// gives {-8, -8}, which is 4 units off each side around the centre.
Place Fill(float inset) {
  return {{0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset}, {0.5f, 0.5f}};
}

engine::SceneObject& AddCanvas(engine::Scene& scene, const std::string& name) {
  auto& canvas = scene.CreateRoot(name);
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>();
  return canvas;
}

engine::SceneObject& AddUiObject(engine::SceneObject& parent, const std::string& name,
                                 const Place& place) {
  auto& object = parent.AddChild(name);
  object.AddComponent<engine::RectTransform>().SetAnchoredRect(
      place.anchorMin, place.anchorMax, place.position, place.size, place.pivot);
  return object;
}

engine::Image& AddPanel(engine::SceneObject& parent, const std::string& name, const Place& place,
                        engine::Color color, const std::string& picture) {
  auto& image = AddUiObject(parent, name, place).AddComponent<engine::Image>();
  image.picture = picture;
  image.color = color;
  return image;
}

engine::Label& AddLabel(engine::SceneObject& parent, const std::string& name, const Place& place,
                        const std::string& text, float fontSize, engine::Color color) {
  auto& label = AddUiObject(parent, name, place).AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  // Captions never hide the control under them from the pointer.
  label.raycastTarget = false;
  return label;
}

namespace {

template <class ButtonType>
ButtonType& AddButtonOf(engine::SceneObject& parent, const std::string& name, const Place& place,
                        const std::string& caption, engine::Color color,
                        const std::string& picture) {
  auto& object = AddPanel(parent, name, place, color, picture).Object();
  auto& button = object.AddComponent<ButtonType>();
  // Buttons in one scene share a single click source. A button whose object has no scene is built
  // without a sound.
  if (engine::Scene* scene = object.GetScene())
    object.AddComponent<engine::ClickSound>(&ClickSoundOf(*scene));
  // The caption follows the button's height: 60 units high gives a font size of 25.2.
  if (!caption.empty()) AddLabel(object, "Label", Fill(4), caption, place.size.y * 0.42f);
  return button;
}

}  // namespace

engine::Button& AddButton(engine::SceneObject& parent, const std::string& name, const Place& place,
                          const std::string& caption, engine::Color color,
                          const std::string& picture) {
  return AddButtonOf<engine::Button>(parent, name, place, caption, color, picture);
}

Korvane::ExtendedButton& AddSelfDisablingButton(engine::SceneObject& parent,
                                                const std::string& name, const Place& place,
                                                const std::string& caption, engine::Color color,
                                                const std::string& picture) {
  auto& button = AddButtonOf<Korvane::ExtendedButton>(parent, name, place, caption, color, picture);
  button.DisableOnClick = true;
  return button;
}

engine::Label& AddBalance(engine::SceneObject& parent, const std::string& prefix,
                          const std::string& labelName, const Place& place) {
  // The offsets inside fit a panel 240 wide: the coin covers 12 to 52 from the left edge and the
  // label 55 to 225. In a narrower panel the label would slide over the coin.
  engine::SceneObject& panel = AddPanel(parent, prefix + "Panel", place).Object();
  AddPanel(panel, prefix + "Coin", At({0, 0.5f}, {32, 0}, {40, 40}), colors::kGold, "coin");
  return AddLabel(panel, labelName, At({0.5f, 0.5f}, {20, 0}, {170, 52}), "0", 32, colors::kGold);
}

engine::Slider& AddSlider(engine::SceneObject& parent, const std::string& name, const Place& place,
                          float min, float max, float value) {
  auto& object = AddPanel(parent, name, place, {0.25f, 0.25f, 0.30f, 1}, "track").Object();
  auto& slider = object.AddComponent<engine::Slider>();
  slider.fillRect = AddPanel(object, "Fill", Fill(0), colors::kButton, "track")
                        .Object()
                        .GetComponent<engine::RectTransform>();
  // The handle is a square taller than the track, 19.6 units for a track of 14, and is created
  // after the fill so that it lies over it.
  const float handle = place.size.y * 1.4f;
  slider.handleRect =
      AddPanel(object, "Handle", At({0, 0.5f}, {0, 0}, {handle, handle}), colors::kText, "handle")
          .Object()
          .GetComponent<engine::RectTransform>();
  // The range goes in before the value, so the starting value is set within its own limits.
  slider.SetMinValue(min);
  slider.SetMaxValue(max);
  slider.SetValueWithoutNotify(value);
  return slider;
}

}  // namespace content
