/*
 * Fills triangles in software. Both Draw calls pass their corners through Project, which clips
 * them and maps them to pixels, then split the resulting polygon into a fan and give each triangle
 * to Fill. Fill tests against depth_, which is sized once from the surface and not cleared here,
 * so one object serves one picture. Order matters for see-through triangles: they blend with the
 * colour already laid down, so what lies behind them has to be drawn first.
 */
#include "app/render/DepthRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app::render {
namespace {

// Keeps the part of the polygon in front of the near plane (z >= -w in clip space).
std::vector<ClipCorner> ClipToNearPlane(const std::array<ClipCorner, 3>& triangle) {
  auto distance = [](const ClipCorner& corner) { return corner.position.z + corner.position.w; };
  std::vector<ClipCorner> kept;
  for (std::size_t i = 0; i < triangle.size(); ++i) {
    const ClipCorner& from = triangle[i];
    const ClipCorner& to = triangle[(i + 1) % triangle.size()];
    const float a = distance(from), b = distance(to);
    // Walking the edges in order keeps the winding. The result is empty, or has three corners, or
    // four when just one corner is behind the plane.
    if (a >= 0) kept.push_back(from);
    if ((a >= 0) != (b >= 0)) {
      // The signs differ here, so a - b cannot be zero. With a = 1 and b = -3, t is 0.25: the cut
      // lies a quarter of the way along the edge.
      const float t = a / (a - b);
      kept.push_back(
          {from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t});
    }
  }
  return kept;
}

float EdgeFunction(float ax, float ay, float bx, float by, float px, float py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

DepthRaster::DepthRaster(Surface& surface)
    : surface_(surface),
      depth_(static_cast<std::size_t>(surface.Width()) * surface.Height(),
             std::numeric_limits<float>::infinity()) {}

std::vector<DepthRaster::ScreenCorner> DepthRaster::Project(
    const std::array<ClipCorner, 3>& corners) const {
  std::vector<ScreenCorner> screen;
  const float width = static_cast<float>(surface_.Width());
  const float height = static_cast<float>(surface_.Height());
  for (const ClipCorner& corner : ClipToNearPlane(corners)) {
    // The floor on w avoids a division by zero for a corner at the camera itself.
    const float inverseW = 1 / std::max(corner.position.w, 1e-6f);
    // Clip space has y upwards and the surface downwards, hence the subtraction: y/w = 0.5 on a
    // surface 100 high lands at row 25.
    screen.push_back({(corner.position.x * inverseW * 0.5f + 0.5f) * width,
                      (0.5f - corner.position.y * inverseW * 0.5f) * height,
                      corner.position.z * inverseW, inverseW, corner.uv * inverseW});
  }
  return screen;
}

void DepthRaster::Draw(const std::array<ClipCorner, 3>& corners, const engine::Color& color,
                       const RasterPass& pass) {
  const auto screen = Project(corners);
  // Four corners give the triangles 0-1-2 and 0-2-3. Writing i + 1 < size also copes with an empty
  // polygon, where size - 1 would wrap around.
  for (std::size_t i = 1; i + 1 < screen.size(); ++i)
    Fill({screen[0], screen[i], screen[i + 1]}, pass,
         [&color](const float*, const std::array<ScreenCorner, 3>&) { return color; });
}

void DepthRaster::Draw(const std::array<ClipCorner, 3>& corners, const Shade& shade,
                       const RasterPass& pass) {
  const auto screen = Project(corners);
  for (std::size_t i = 1; i + 1 < screen.size(); ++i)
    Fill({screen[0], screen[i], screen[i + 1]}, pass,
         [&shade](const float* weight, const std::array<ScreenCorner, 3>& c) {
           // Interpolated over 1/w, so the coordinate follows the surface in perspective.
           const float inverseW =
               weight[0] * c[0].inverseW + weight[1] * c[1].inverseW + weight[2] * c[2].inverseW;
           // Halfway on screen between w = 1, u = 0 and w = 3, u = 1, this gives (1/6) / (2/3) =
           // 0.25, not 0.5: the nearer half fills more of the screen.
           return shade(
               (c[0].uvOverW * weight[0] + c[1].uvOverW * weight[1] + c[2].uvOverW * weight[2]) /
               inverseW);
         });
}

template <class ColourAt>
void DepthRaster::Fill(const std::array<ScreenCorner, 3>& c, const RasterPass& pass,
                       const ColourAt& colourAt) {
  const float area = EdgeFunction(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y);
  // Slivers and the repeated corners that clipping can leave have no area to divide by.
  if (std::abs(area) < 1e-8f) return;
  const int width = surface_.Width();
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({c[0].x, c[1].x, c[2].x}))));
  const int x1 =
      std::min(width - 1, static_cast<int>(std::ceil(std::max({c[0].x, c[1].x, c[2].x}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({c[0].y, c[1].y, c[2].y}))));
  const int y1 = std::min(surface_.Height() - 1,
                          static_cast<int>(std::ceil(std::max({c[0].y, c[1].y, c[2].y}))));
  // Barycentric weights change by a fixed step from pixel to pixel along a row; dividing
  // by the signed area makes them positive inside whichever way the triangle winds.
  const float step0 = -(c[2].y - c[1].y) / area, step1 = -(c[0].y - c[2].y) / area;
  const float depth0 = c[0].depth, depth1 = c[1].depth, depth2 = c[2].depth;
  for (int y = y0; y <= y1; ++y) {
    // Pixels are sampled at their centres.
    const float py = y + 0.5f, px = x0 + 0.5f;
    float weight[3];
    weight[0] = EdgeFunction(c[1].x, c[1].y, c[2].x, c[2].y, px, py) / area;
    weight[1] = EdgeFunction(c[2].x, c[2].y, c[0].x, c[0].y, px, py) / area;
    float* depthRow = &depth_[static_cast<std::size_t>(y) * width];
    for (int x = x0; x <= x1; ++x, weight[0] += step0, weight[1] += step1) {
      weight[2] = 1 - weight[0] - weight[1];
      if (weight[0] < 0 || weight[1] < 0 || weight[2] < 0) continue;
      const float depth =
          weight[0] * depth0 + weight[1] * depth1 + weight[2] * depth2 - pass.depthBias;
      // On equal depth the earlier triangle stays.
      if (depth < -1 || depth > 1 || depth >= depthRow[x]) continue;
      const engine::Color color = colourAt(weight, c);
      // Skipped before the depth write, so an invisible pixel does not hide what is drawn behind
      // it later.
      if (color.a <= 0) continue;
      if (pass.additive) {
        surface_.Add(x, y, color);
      } else {
        surface_.Blend(x, y, color);
      }
      // The stored depth includes the bias, so later triangles are compared with the shifted
      // value.
      if (pass.writeDepth) depthRow[x] = depth;
    }
  }
}

}  // namespace app::render
