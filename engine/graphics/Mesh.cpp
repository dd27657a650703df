/*
 * Finds a mesh's box by widening it corner by corner; a mesh without triangles gets a zero box.
 */
#include "engine/graphics/Mesh.h"

#include <glm/common.hpp>

namespace engine {

MeshBounds BoundsOf(const Mesh& mesh) {
  if (mesh.triangles.empty()) return {};
  // Starts from a real corner, since starting at zero would pull the origin into the box.
  MeshBounds bounds{mesh.triangles.front().corners[0], mesh.triangles.front().corners[0]};
  for (const MeshTriangle& triangle : mesh.triangles)
    for (const Vec3& corner : triangle.corners) {
      bounds.min = glm::min(bounds.min, corner);
      bounds.max = glm::max(bounds.max, corner);
    }
  return bounds;
}

}  // namespace engine
