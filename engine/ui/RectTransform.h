#pragma once
// Where a UI object sits inside its parent's rectangle: anchors (fractions of the parent
// rectangle), an offset of the pivot from the anchors and a size added to the anchors'
// span, all in the canvas's reference units. A UI object's own Transform is not used for
// placing it.
#include <optional>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// A rectangle on the screen, and the screen pixels per reference unit of what is laid out
// in it.
struct Placement {
  Rect rect;
  float scale;
};

// What a canvas lays its children out in: the whole screen, at the canvas's scale.
Placement CanvasPlacement(const Canvas& canvas);

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  // The pivot's offset from the point the pivot has between the anchors.
  Vec2 anchoredPosition{0, 0};
  // Size beyond the anchors' span: the whole size when both anchors coincide.
  Vec2 sizeDelta{100, 100};
  // The point of the rectangle that anchoredPosition places, as fractions of its size.
  Vec2 pivot{0.5f, 0.5f};

  // Places the rectangle in one line; returns *this so builders can chain.
  RectTransform& SetAnchoredRect(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 position, Vec2 size,
                                 Vec2 newPivot = {0.5f, 0.5f});
  // Fills the parent rectangle, less `inset` on every side.
  RectTransform& Stretch(float inset = 0);

  // In screen pixels, through the chain of parent rectangles up to the canvas, whose
  // rectangle is the whole screen. An object on the canvas itself covers the screen; one
  // under no canvas is placed on the screen at one pixel per unit.
  Rect ScreenRect() const;
  // In reference units, measured from the pivot (so the pivot is at 0,0).
  Rect LocalRect() const;
  // A screen point in this rectangle's local units, measured from its pivot; nothing
  // when the object is under no canvas or the canvas has no extent.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

  // The nearest canvas on this object or above it, or nullptr.
  Canvas* GetCanvas() const;
  // Screen pixels per reference unit for this object (1 under no canvas).
  float ScaleFactor() const;
  // This rectangle laid out in `parent`, the placement of the rectangle it sits in.
  Placement PlacedIn(const Placement& parent) const;

  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
