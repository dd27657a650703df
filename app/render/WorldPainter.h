#pragma once
// The 3D view of a scene from its main camera, drawn with GL into the bound framebuffer:
// the camera's background, every active mesh renderer in its materials under a
// directional light, a soft shadow under each car, projectors as a glow on the ground,
// and see-through renderers last, farthest first.
#include <map>
#include <memory>

#include "app/render/GlObjects.h"
#include "engine/Scene.h"
#include "engine/graphics/Mesh.h"

namespace app::render {

class WorldPainter {
 public:
  // Needs a current GL ES 3.0 context, which must outlive the painter.
  WorldPainter();

  // Covers the viewport of width × height pixels. A scene without a camera shows black.
  void Draw(engine::Scene& scene, int width, int height);

 private:
  struct MeshBuffer {
    std::weak_ptr<const engine::Mesh> owner;
    bool builtIn = false;  // a shape of the renderer's own, never dropped
    GlVertexArray layout;
    GlBuffer vertices;
    GLsizei count = 0;
  };
  // The mesh's vertices on the GPU, made the first time it is drawn.
  const MeshBuffer& BufferOf(const engine::Mesh& mesh,
                             const std::shared_ptr<const engine::Mesh>& owner);
  void ForgetDroppedMeshes();

  GlProgram meshProgram_;
  GlProgram groundProgram_;
  GlVertexArray groundLayout_;
  GlBuffer groundVertices_;
  std::map<const engine::Mesh*, MeshBuffer> meshes_;
};

}  // namespace app::render
