#pragma once
// One-line builders for the scenes' UI: a canvas, panels, labels, buttons and sliders,
// each placed by a `Place` in its parent's rectangle (reference units, y up).
#include <string>

#include "engine/Color.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/ui/ExtendedButton.h"

namespace content {

struct Place {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 position{0, 0};
  engine::Vec2 size{100, 100};
  engine::Vec2 pivot{0.5f, 0.5f};
};

// A rectangle of `size` whose centre sits `offset` away from the point `anchor` of the
// parent (0,0 bottom-left, 1,1 top-right).
Place At(engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size);
// The parent's whole rectangle, less `inset` on every side.
Place Fill(float inset = 0);

namespace colors {
inline constexpr engine::Color kPanel{0.10f, 0.12f, 0.16f, 0.92f};
inline constexpr engine::Color kButton{0.20f, 0.45f, 0.85f, 1};
inline constexpr engine::Color kAccept{0.20f, 0.65f, 0.30f, 1};
inline constexpr engine::Color kCancel{0.75f, 0.25f, 0.25f, 1};
inline constexpr engine::Color kText{1, 1, 1, 1};
inline constexpr engine::Color kGold{1.0f, 0.80f, 0.20f, 1};
}  // namespace colors

engine::SceneObject& AddCanvas(engine::Scene& scene, const std::string& name = "Canvas");
engine::SceneObject& AddUiObject(engine::SceneObject& parent, const std::string& name,
                                 const Place& place);
// An empty picture draws a plain rectangle (full-screen shades and backgrounds).
engine::Image& AddPanel(engine::SceneObject& parent, const std::string& name, const Place& place,
                        engine::Color color = colors::kPanel, const std::string& picture = "panel");
engine::Label& AddLabel(engine::SceneObject& parent, const std::string& name, const Place& place,
                        const std::string& text, float fontSize = 28,
                        engine::Color color = colors::kText);
// A button with a background image and, when `caption` is not empty, a child "Label".
engine::Button& AddButton(engine::SceneObject& parent, const std::string& name, const Place& place,
                          const std::string& caption, engine::Color color = colors::kButton,
                          const std::string& picture = "button");
// The same, switching itself off on its first click: for presses that must count once
// (a payout, a level advance).
Korvane::ExtendedButton& AddSelfDisablingButton(engine::SceneObject& parent,
                                                const std::string& name, const Place& place,
                                                const std::string& caption,
                                                engine::Color color = colors::kButton,
                                                const std::string& picture = "button");
// A balance readout in a panel 240 x 60 at `place`: the panel `prefix` + "Panel", a coin
// `prefix` + "Coin" and the label `labelName` for the amount, which is returned.
engine::Label& AddBalance(engine::SceneObject& parent, const std::string& prefix,
                          const std::string& labelName, const Place& place);
// A slider with a track, a fill and a handle as children.
engine::Slider& AddSlider(engine::SceneObject& parent, const std::string& name, const Place& place,
                          float min = 0, float max = 1, float value = 0);

}  // namespace content
