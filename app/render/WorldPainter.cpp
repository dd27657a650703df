#include "app/render/WorldPainter.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "app/render/DepthRaster.h"
#include "app/render/Meshes.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Projector.h"

namespace app::render {
namespace {

using engine::Color;
using engine::Vec3;

// Sunlight from above, a little from the left and from behind the usual camera.
const Vec3 kTowardsLight = glm::normalize(Vec3(-0.35f, 1.0f, -0.45f));
constexpr float kAmbient = 0.45f;
// Glows lie just above the ground plane (y = 0), clear of the garage's low stage, and
// spread past the projector's size.
constexpr float kGlowHeight = 0.06f;
constexpr float kGlowSpread = 1.4f;
constexpr float kGlowDepthBias = 1e-5f;

struct SeeThrough {
  std::array<ClipCorner, 3> corners;
  Color color;
  float distance;  // from the camera, for drawing the farthest first
};

Color Lit(const Color& color, Vec3 normal) {
  const float light = kAmbient + (1 - kAmbient) * std::max(0.0f, glm::dot(normal, kTowardsLight));
  return {color.r * light, color.g * light, color.b * light, color.a};
}

class WorldPass {
 public:
  WorldPass(engine::Camera& camera, Surface& surface)
      : raster_(surface),
        eye_(camera.GetTransform().Position()),
        viewProjection_(camera.ProjectionMatrix(static_cast<float>(surface.Width()) /
                                                std::max(surface.Height(), 1)) *
                        camera.ViewMatrix()) {}

  void DrawMesh(const engine::MeshRenderer& renderer) {
    const glm::mat4 model =
        renderer.GetTransform().LocalToWorld() * glm::scale(glm::mat4(1), renderer.size);
    const glm::mat3 turn(model);
    if (renderer.shape == engine::MeshShape::Custom && !renderer.mesh) return;
    const Mesh& mesh =
        renderer.shape == engine::MeshShape::Custom ? *renderer.mesh : MeshOf(renderer.shape);
    const auto& materials = renderer.materials;
    if (materials.empty()) return;
    for (const MeshTriangle& triangle : mesh.triangles) {
      std::array<Vec3, 3> world;
      for (int i = 0; i < 3; ++i) world[i] = Vec3(model * glm::vec4(triangle.corners[i], 1));
      Vec3 normal = glm::cross(world[1] - world[0], world[2] - world[0]);
      if (glm::dot(normal, normal) <= 0) continue;
      normal = glm::normalize(normal);
      if (glm::dot(normal, turn * triangle.outward) < 0) normal = -normal;
      const Vec3 center = (world[0] + world[1] + world[2]) / 3.0f;
      const bool facesCamera = glm::dot(normal, eye_ - center) > 0;
      if (mesh.closed && !facesCamera) continue;
      if (!facesCamera) normal = -normal;  // the underside of a plane

      const Color base =
          materials[std::min<std::size_t>(triangle.part, materials.size() - 1)].color;
      if (base.a <= 0) continue;
      const Color color = Lit(base, normal);
      std::array<ClipCorner, 3> corners;
      for (int i = 0; i < 3; ++i) corners[i] = {viewProjection_ * glm::vec4(world[i], 1)};
      if (base.a < 1) {
        seeThrough_.push_back({corners, color, glm::length(center - eye_)});
      } else {
        raster_.Draw(corners, color, {});
      }
    }
  }

  void DrawGlow(const engine::Projector& projector) {
    // The glow lies flat on the ground under the object, turned with its heading.
    const glm::mat4 placement = projector.GetTransform().LocalToWorld();
    auto onGround = [](glm::vec4 axis) { return Vec3(axis.x, 0, axis.z); };
    const Vec3 across = onGround(placement[0]) * (projector.size.x * kGlowSpread / 2);
    const Vec3 along = onGround(placement[2]) * (projector.size.y * kGlowSpread / 2);
    Vec3 center(placement[3]);
    center.y = kGlowHeight;
    const Color color = projector.material.color;
    const Shade glow = [color](engine::Vec2 uv) {
      const float fade = std::clamp(1 - glm::dot(uv, uv), 0.0f, 1.0f);
      return Color{color.r, color.g, color.b, color.a * fade * fade};
    };
    auto corner = [&](float u, float v) {
      return ClipCorner{viewProjection_ * glm::vec4(center + across * u + along * v, 1), {u, v}};
    };
    const ClipCorner a = corner(-1, -1), b = corner(1, -1), c = corner(1, 1), d = corner(-1, 1);
    const RasterPass light{.writeDepth = false, .additive = true, .depthBias = kGlowDepthBias};
    raster_.Draw({a, b, c}, glow, light);
    raster_.Draw({a, c, d}, glow, light);
  }

  void DrawSeeThrough() {
    std::ranges::stable_sort(seeThrough_, std::greater{}, &SeeThrough::distance);
    for (const SeeThrough& triangle : seeThrough_) {
      raster_.Draw(triangle.corners, triangle.color, {.writeDepth = false});
    }
  }

 private:
  DepthRaster raster_;
  Vec3 eye_;
  glm::mat4 viewProjection_;
  std::vector<SeeThrough> seeThrough_;
};

}  // namespace

void DrawWorld(engine::Scene& scene, Surface& surface) {
  engine::Camera* camera = engine::Camera::Main(scene);
  if (!camera) {
    surface.Clear({0, 0, 0, 1});
    return;
  }
  const Color sky = camera->background;
  surface.Clear({sky.r, sky.g, sky.b, 1});
  WorldPass pass(*camera, surface);
  for (const auto* renderer : scene.FindComponents<engine::MeshRenderer>())
    if (renderer->IsActiveAndEnabled()) pass.DrawMesh(*renderer);
  for (const auto* projector : scene.FindComponents<engine::Projector>())
    if (projector->IsActiveAndEnabled()) pass.DrawGlow(*projector);
  pass.DrawSeeThrough();
}

}  // namespace app::render
