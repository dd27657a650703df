#include "app/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <numbers>

namespace app::render {

DistanceField RoundedBox(const PixelBox& box, float radius) {
  const Vec2 center = box.Center();
  const Vec2 half{box.Width() / 2, box.Height() / 2};
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  return [=](Vec2 point) {
    const Vec2 q = glm::abs(point - center) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

DistanceField Circle(Vec2 center, float radius) {
  return [=](Vec2 point) { return glm::length(point - center) - radius; };
}

PixelBox CircleCore(Vec2 center, float radius) {
  const float half = radius / std::numbers::sqrt2_v<float> - 0.5f;
  return {center.x - half, center.y - half, center.x + half, center.y + half};
}

DistanceField Polygon(std::vector<Vec2> corners) {
  return [corners = std::move(corners)](Vec2 point) {
    // The distance to the nearest edge, negative when an odd number of edges lie to the
    // point's right on its row (inside).
    float nearest = std::numeric_limits<float>::infinity();
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Vec2 a = corners[j], b = corners[i];
      const Vec2 edge = b - a;
      const float along =
          glm::dot(edge, edge) > 0
              ? std::clamp(glm::dot(point - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f)
              : 0.0f;
      nearest = std::min(nearest, glm::length(point - (a + edge * along)));
      if ((a.y > point.y) != (b.y > point.y) &&
          point.x < a.x + (point.y - a.y) / (b.y - a.y) * edge.x)
        inside = !inside;
    }
    return inside ? -nearest : nearest;
  };
}

DistanceField Outline(DistanceField shape, float width) {
  return
      [shape = std::move(shape), width](Vec2 point) { return std::abs(shape(point)) - width / 2; };
}

void FillShape(Surface& surface, const PixelBox& bounds, const PixelBox& clip,
               const engine::Color& color, const DistanceField& shape, const PixelBox& core) {
  const PixelBox area = bounds.Inset(-1).Intersect(clip).Intersect(
      {0, 0, static_cast<float>(surface.Width()), static_cast<float>(surface.Height())});
  if (area.IsEmpty() || color.a <= 0) return;
  const int x0 = static_cast<int>(std::floor(area.left));
  const int x1 = static_cast<int>(std::ceil(area.right));
  const int y0 = static_cast<int>(std::floor(area.top));
  const int y1 = static_cast<int>(std::ceil(area.bottom));
  // Pixels whose middles lie in the core and half a pixel inside the clip are covered
  // whole along x; they are laid down as one run per row.
  const PixelBox solid = core.Intersect(clip.Inset(0.5f));
  const int solidX0 = std::max(x0, static_cast<int>(std::ceil(solid.left - 0.5f)));
  const int solidX1 = std::min(x1, static_cast<int>(std::floor(solid.right - 0.5f)) + 1);
  for (int y = y0; y < y1; ++y) {
    const float middleY = y + 0.5f;
    // A clip edge through a pixel covers the part of it inside the clip.
    const float clipY =
        std::clamp(std::min(middleY - clip.top, clip.bottom - middleY) + 0.5f, 0.0f, 1.0f);
    if (clipY <= 0) continue;
    const bool rowInCore = middleY >= core.top && middleY <= core.bottom && solidX0 < solidX1;
    for (int x = x0; x < x1; ++x) {
      if (rowInCore && x == solidX0) {
        surface.BlendSpan(y, solidX0, solidX1, color, clipY);
        x = solidX1 - 1;
        continue;
      }
      const float middleX = x + 0.5f;
      const float clipX =
          std::clamp(std::min(middleX - clip.left, clip.right - middleX) + 0.5f, 0.0f, 1.0f);
      if (clipX <= 0) continue;
      const float inside = std::clamp(0.5f - shape({middleX, middleY}), 0.0f, 1.0f);
      if (inside > 0) surface.Blend(x, y, color, inside * clipX * clipY);
    }
  }
}

void FillRoundedBox(Surface& surface, const PixelBox& box, const PixelBox& clip,
                    const engine::Color& color, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(box.Width(), box.Height()) / 2);
  const auto shape = RoundedBox(box, radius);
  // Three bands split on whole rows, so no pixel is drawn twice: the middle is solid from
  // side to side, the top and bottom bands are solid between their rounded corners. A
  // pixel half a pixel inside a straight edge is covered whole.
  const float upper = std::ceil(box.top + radius),
              lower = std::max(upper, std::floor(box.bottom - radius));
  const PixelBox bands[] = {{box.left, box.top, box.right, upper},
                            {box.left, upper, box.right, lower},
                            {box.left, lower, box.right, box.bottom}};
  const PixelBox cores[] = {{box.left + radius, box.top + 0.5f, box.right - radius, upper},
                            {box.left + 0.5f, upper, box.right - 0.5f, lower},
                            {box.left + radius, lower, box.right - radius, box.bottom - 0.5f}};
  for (int band = 0; band < 3; ++band)
    FillShape(surface, bands[band], bands[band].Intersect(clip), color, shape, cores[band]);
}

void DrawRoundedRim(Surface& surface, const PixelBox& box, const PixelBox& clip,
                    const engine::Color& color, float radius, float width) {
  radius = std::clamp(radius, 0.0f, std::min(box.Width(), box.Height()) / 2);
  const auto line = Outline(RoundedBox(box, radius), width);
  // The four corners ask the field; between them the line is a straight strip.
  const float corner = std::ceil(radius + width);
  const float half = width / 2;
  const float left = std::floor(box.left + corner), right = std::ceil(box.right - corner);
  const float top = std::floor(box.top + corner), bottom = std::ceil(box.bottom - corner);
  const PixelBox strips[] = {{left, box.top - half, right, box.top + half},
                             {left, box.bottom - half, right, box.bottom + half},
                             {box.left - half, top, box.left + half, bottom},
                             {box.right - half, top, box.right + half, bottom}};
  for (const PixelBox& strip : strips)
    if (!strip.IsEmpty()) FillRoundedBox(surface, strip, clip, color, 0);
  const PixelBox corners[] = {{box.left - half, box.top - half, left, top},
                              {right, box.top - half, box.right + half, top},
                              {box.left - half, bottom, left, box.bottom + half},
                              {right, bottom, box.right + half, box.bottom + half}};
  for (const PixelBox& square : corners)
    FillShape(surface, square, square.Intersect(clip), color, line);
}

}  // namespace app::render
