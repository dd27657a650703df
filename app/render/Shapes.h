#pragma once
// Flat 2D shapes as signed distance fields: the distance in pixels from a point to the
// shape's edge, negative inside. Filling covers each pixel by how far its centre lies
// inside, so every edge is smoothed over one pixel whatever the shape.
#include <functional>
#include <vector>

#include "app/render/PixelBox.h"
#include "app/render/Surface.h"

namespace app::render {

using Vec2 = engine::Vec2;
using DistanceField = std::function<float(Vec2)>;

DistanceField RoundedBox(const PixelBox& box, float radius);
DistanceField Circle(Vec2 center, float radius);
// A box wholly inside the circle, where filling need not ask the field.
PixelBox CircleCore(Vec2 center, float radius);
// Corners in order, either winding; the outline must not cross itself.
DistanceField Polygon(std::vector<Vec2> corners);
// The band of `width` pixels centred on the shape's edge.
DistanceField Outline(DistanceField shape, float width);

// Covers the pixels of `shape` inside `bounds` and `clip` with `color`. Pixels whose
// middle lies in `core` are taken as wholly inside the shape.
void FillShape(Surface& surface, const PixelBox& bounds, const PixelBox& clip,
               const engine::Color& color, const DistanceField& shape, const PixelBox& core = {});

// The common shapes of the UI, filled in rows of one colour and asking the field only near
// the rounded corners, since they cover most of the screen.
void FillRoundedBox(Surface& surface, const PixelBox& box, const PixelBox& clip,
                    const engine::Color& color, float radius);
// The line of `width` centred on the rounded box's edge.
void DrawRoundedRim(Surface& surface, const PixelBox& box, const PixelBox& clip,
                    const engine::Color& color, float radius, float width);

}  // namespace app::render
