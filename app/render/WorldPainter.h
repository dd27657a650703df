#pragma once
// The 3D view of a scene from its main camera, drawn with GL into the bound framebuffer,
// one pass after another: the camera's background, the opaque parts of every active mesh
// renderer under a directional light, patches on the ground (a soft shadow under each
// car, projectors as a glow), a reversing car's guide lines, particles, and the
// see-through parts last, farthest first.
#include <glm/mat4x4.hpp>
#include <vector>

#include "app/render/GlObjects.h"
#include "app/render/GuideLinePainter.h"
#include "app/render/MeshBuffers.h"
#include "app/render/Particles.h"
#include "engine/Color.h"
#include "engine/Scene.h"
#include "engine/graphics/MeshRenderer.h"

namespace app::render {

class WorldPainter {
 public:
  // Needs a current GL ES 3.0 context, which must outlive the painter.
  WorldPainter();

  // Covers the viewport of width × height pixels. A scene without a camera shows black.
  void Draw(engine::Scene& scene, int width, int height);

 private:
  // A mesh renderer where the camera sees it this frame.
  struct Placed {
    const engine::MeshRenderer* renderer;
    glm::mat4 model;
    float distance;  // from the camera, for drawing see-through ones farthest first
  };
  // What the passes of one frame share.
  struct View {
    glm::mat4 view;
    glm::mat4 viewProjection;
    std::vector<Placed> placed;
  };
  // A corner of a ground patch or a dot, with its place in the patch (-1..1 each way).
  struct PatchVertex {
    engine::Vec3 position;
    engine::Vec2 uv;
  };
  // The uniform locations of the two programs, looked up once.
  struct MeshUniforms {
    GLint viewProjection, towardsLight, ambient, model, normalTurn, materials, materialCount,
        seeThroughPass;
  };
  struct PatchUniforms {
    GLint viewProjection, tint;
  };

  // The passes, in the order Draw runs them.
  void DrawOpaque(const View& view);
  void DrawGroundPatches(const engine::Scene& scene, const View& view);
  void DrawShadows(const engine::Scene& scene);
  void DrawGlows(const engine::Scene& scene);
  void DrawParticles(const engine::Scene& scene, const View& view);
  void DrawSeeThrough(View& view);

  void UseMeshProgram(const View& view);
  void UsePatchProgram(const View& view);
  void DrawMeshes(const std::vector<Placed>& placed, bool seeThrough);
  // A flat patch at `heightAbove`, turned and centred on the ground as `placement` is.
  void DrawPatch(const glm::mat4& placement, float width, float length, float heightAbove,
                 const engine::Color& tint);
  // Particles [from, to), all of one opacity, as dots of one colour turned to the camera.
  void DrawDots(const View& view, const std::vector<Particle>& particles, std::size_t from,
                std::size_t to, const engine::Color& color);

  GlProgram meshProgram_;
  GlProgram patchProgram_;
  MeshUniforms mesh_;
  PatchUniforms patch_;
  GlVertexArray patchLayout_;
  GlBuffer patchVertices_;
  std::vector<PatchVertex> dots_;  // kept between frames, so drawing dots allocates nothing
  MeshBuffers meshes_;
  GuideLinePainter guideLines_;
};

}  // namespace app::render
