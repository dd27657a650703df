/*
 * Turns a mesh's triangles into a vertex buffer on first request and returns the cached one
 * afterwards, keyed by the mesh's address. The cache watches each owner through a weak pointer, so
 * it never keeps a mesh alive. Both methods use OpenGL and need its context current.
 */
#include "app/render/MeshBuffers.h"

#include <array>
#include <glm/geometric.hpp>
#include <vector>

namespace app::render {
namespace {

struct MeshVertex {
  engine::Vec3 position;
  engine::Vec3 normal;
  // A float because attribute 2 below reads it as one.
  float part;
};

}  // namespace

const MeshBuffer& MeshBuffers::Of(const engine::Mesh& mesh,
                                  const std::shared_ptr<const engine::Mesh>& owner) {
  auto found = buffers_.find(&mesh);
  // A dropped mesh's address may come back as another mesh's.
  if (found != buffers_.end() && owner && found->second.owner.lock() != owner) {
    buffers_.erase(found);
    found = buffers_.end();
  }
  if (found != buffers_.end()) return found->second;

  std::vector<MeshVertex> vertices;
  vertices.reserve(mesh.triangles.size() * 3);
  for (const engine::MeshTriangle& triangle : mesh.triangles) {
    std::array<engine::Vec3, 3> corners = triangle.corners;
    engine::Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // A triangle without area has no normal, and normalising a zero vector would give NaN.
    if (glm::dot(normal, normal) <= 0) continue;
    // Wound counter-clockwise seen from outside, so one winding marks the outer faces.
    if (glm::dot(normal, triangle.outward) < 0) {
      std::swap(corners[1], corners[2]);
      normal = -normal;
    }
    normal = glm::normalize(normal);
    for (const engine::Vec3& corner : corners)
      vertices.push_back({corner, normal, static_cast<float>(triangle.part)});
  }
  // The count comes from the vertices kept, which can be fewer than three per triangle.
  MeshBuffer buffer{owner, !owner, MakeVertexArray(), MakeBuffer(),
                    static_cast<GLsizei>(vertices.size())};
  glBindVertexArray(buffer.layout.Get());
  glBindBuffer(GL_ARRAY_BUFFER, buffer.vertices.Get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), GL_STATIC_DRAW);
  // Each attribute pointer records the buffer bound at that moment, so the binds above must come
  // first.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, part)));
  glBindVertexArray(0);
  return buffers_.emplace(&mesh, std::move(buffer)).first->second;
}

void MeshBuffers::ForgetDropped() {
  // A built-in shape has an empty weak pointer, which counts as expired, so the flag has to be
  // tested as well.
  std::erase_if(buffers_, [](const auto& entry) {
    return !entry.second.builtIn && entry.second.owner.expired();
  });
}

}  // namespace app::render
