/*
 * Turns anchors, pivots and offsets into screen rectangles by recursing up the object tree.
 * PlacementOf asks ParentPlacement for the nearest ancestor with a Canvas or RectTransform, which
 * calls PlacementOf again, until a canvas or the top of the tree supplies the whole screen.
 * PlacedIn then applies the rectangles on the way back down. No result is cached, so a query walks
 * the chain afresh and sees the current field values.
 */
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Rect WholeScreen() {
  const Vec2 screen = Input::ScreenSize();
  return {0, 0, screen.x, screen.y};
}

// The rectangle the object's children are placed in.
Placement PlacementOf(const SceneObject& object);

Placement ParentPlacement(const SceneObject& object) {
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (above->GetComponent<Canvas>() || above->GetComponent<RectTransform>())
      return PlacementOf(*above);
  }
  return {WholeScreen(), 1};
}

Placement PlacementOf(const SceneObject& object) {
  // A canvas wins over a RectTransform on the same object and ends the climb, so a nested canvas
  // starts again from the whole screen.
  if (const auto* canvas = object.GetComponent<Canvas>()) return CanvasPlacement(*canvas);
  const Placement parent = ParentPlacement(object);
  const auto* rect = object.GetComponent<RectTransform>();
  return rect ? rect->PlacedIn(parent) : parent;
}

}  // namespace

Placement CanvasPlacement(const Canvas& canvas) {
  return {WholeScreen(), canvas.ScaleFactor()};
}

RectTransform& RectTransform::SetAnchoredRect(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 position,
                                              Vec2 size, Vec2 newPivot) {
  anchorMin = newAnchorMin;
  anchorMax = newAnchorMax;
  anchoredPosition = position;
  sizeDelta = size;
  pivot = newPivot;
  return *this;
}

RectTransform& RectTransform::Stretch(float inset) {
  // The inset comes off both sides, hence the doubling: an inset of 10 in a parent 800 wide at
  // scale 1 gives width 780, and the centred pivot puts the left edge at 10.
  return SetAnchoredRect({0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset});
}

Rect RectTransform::ScreenRect() const {
  return PlacementOf(Object()).rect;
}

float RectTransform::ScaleFactor() const {
  return PlacementOf(Object()).scale;
}

Placement RectTransform::PlacedIn(const Placement& parent) const {
  const Vec2 parentMin = parent.rect.Min(), parentSize = parent.rect.Size();
  // Anchors scale with the parent, while offsets and sizes scale with the canvas. In an 800 x 600
  // parent at scale 2, with anchors and pivot at 0.5, sizeDelta 100 x 100 and anchoredPosition
  // (10, 0), the size is 200 x 200, the pivot lands at (420, 300) and the corner at (320, 200).
  const Vec2 low = parentMin + anchorMin * parentSize;
  const Vec2 high = parentMin + anchorMax * parentSize;
  const Vec2 size = high - low + sizeDelta * parent.scale;
  const Vec2 pivotPoint = low + (high - low) * pivot + anchoredPosition * parent.scale;
  const Vec2 corner = pivotPoint - size * pivot;
  return {{corner.x, corner.y, size.x, size.y}, parent.scale};
}

Rect RectTransform::LocalRect() const {
  const Placement placement = PlacementOf(Object());
  const Vec2 size = placement.scale > 0 ? placement.rect.Size() / placement.scale : Vec2(0, 0);
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  // Tested explicitly because an object under no canvas would still get a placement, on the screen
  // at scale 1.
  if (!GetCanvas()) return std::nullopt;
  const Placement placement = PlacementOf(Object());
  if (placement.scale <= 0) return std::nullopt;
  const Vec2 pivotPoint = placement.rect.Min() + placement.rect.Size() * pivot;
  return (screenPoint - pivotPoint) / placement.scale;
}

Canvas* RectTransform::GetCanvas() const {
  return Object().GetComponentInParent<Canvas>();
}

void RectTransform::Describe(nlohmann::json& out) const {
  const Rect rect = ScreenRect();
  out["rect"] = {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace engine
