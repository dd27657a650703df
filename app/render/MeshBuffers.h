#pragma once
// The meshes' vertices on the GPU, each made the first time it is drawn and dropped once
// its mesh is gone. Laid out for the world's mesh program: position, normal, material part.
#include <map>
#include <memory>

#include "app/render/GlObjects.h"
#include "engine/graphics/Mesh.h"

namespace app::render {

struct MeshBuffer {
  std::weak_ptr<const engine::Mesh> owner;
  bool builtIn = false;  // a shape of the renderer's own, never dropped
  GlVertexArray layout;
  GlBuffer vertices;
  GLsizei count = 0;
};

class MeshBuffers {
 public:
  // `owner` is the mesh's owner, or null for a built-in shape that lives forever.
  const MeshBuffer& Of(const engine::Mesh& mesh, const std::shared_ptr<const engine::Mesh>& owner);
  // Frees the buffers of meshes no one holds any more; called once a frame.
  void ForgetDropped();

 private:
  std::map<const engine::Mesh*, MeshBuffer> buffers_;
};

}  // namespace app::render
