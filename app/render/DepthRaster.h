#pragma once
// Triangles in the camera's clip space onto the surface, with a depth buffer: clipped at
// the near plane, then filled pixel by pixel with perspective-correct coordinates.
#include <array>
#include <functional>
#include <vector>

#include <glm/vec4.hpp>

#include "app/render/Surface.h"
#include "engine/Transform.h"

namespace app::render {

// A corner in clip space with a 2D coordinate the shade reads (a glow's place in it).
struct ClipCorner {
  glm::vec4 position;
  engine::Vec2 uv{0, 0};
};

// The colour of one pixel from its interpolated coordinate; alpha 0 leaves it untouched.
using Shade = std::function<engine::Color(engine::Vec2 uv)>;

// How a triangle meets what is drawn already. Opaque surfaces write depth; see-through
// ones only test it and blend over; light (a glow) adds to what it falls on. The depth
// bias pulls a triangle towards the camera, so a glow lying on the ground wins over it.
struct RasterPass {
  bool writeDepth = true;
  bool additive = false;
  float depthBias = 0;
};

class DepthRaster {
 public:
  explicit DepthRaster(Surface& surface);

  void Draw(const std::array<ClipCorner, 3>& corners, const engine::Color& color,
            const RasterPass& pass);
  // A triangle whose colour changes across it with its coordinate.
  void Draw(const std::array<ClipCorner, 3>& corners, const Shade& shade, const RasterPass& pass);

 private:
  struct ScreenCorner {
    float x, y, depth, inverseW;
    engine::Vec2 uvOverW;
  };
  // The corners on the screen of the part in front of the near plane, as a fan.
  std::vector<ScreenCorner> Project(const std::array<ClipCorner, 3>& corners) const;
  // Calls `colourAt(weights, corners)` for each pixel the triangle covers in front of
  // what is drawn, and lays the colour down.
  template <class ColourAt>
  void Fill(const std::array<ScreenCorner, 3>& corners, const RasterPass& pass,
            const ColourAt& colourAt);

  Surface& surface_;
  std::vector<float> depth_;
};

}  // namespace app::render
