/*
 * Sets up a renderer from a built-in shape or a shared mesh, and reports its bounds and materials.
 * Both constructors leave at least one material, which GetMaterial relies on and checks again
 * because the list is public.
 */
#include "engine/graphics/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/Assert.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshShape shape, Vec3 size, Material material)
    : shape(shape), size(size), materials{std::move(material)} {}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, Vec3 size,
                           std::vector<Material> materials)
    : shape(MeshShape::Custom), size(size), mesh(std::move(mesh)), materials(std::move(materials)) {
  // `this->` is needed: the plain name means the parameter, which has already been moved from.
  ENGINE_ASSERT(this->mesh != nullptr, "a custom mesh renderer needs a mesh");
  ENGINE_ASSERT(!this->materials.empty(), "a mesh renderer needs at least one material");
}

Material& MeshRenderer::GetMaterial() {
  ENGINE_ASSERT(!materials.empty(), "a mesh renderer needs at least one material");
  return materials.front();
}

MeshBounds MeshRenderer::LocalBounds() const {
  MeshBounds unit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
  // A mesh that is set decides the bounds, whatever `shape` says; its corners are walked again on
  // each call.
  if (mesh)
    unit = BoundsOf(*mesh);
  else if (shape == MeshShape::Plane)
    unit.min.y = unit.max.y = 0;
  // Scales about the object's origin: a box of size (2, 1, 4) reaches from (-1, -0.5, -2) to (1,
  // 0.5, 2).
  return {unit.min * size, unit.max * size};
}

const Material& MeshRenderer::GetMaterial() const {
  ENGINE_ASSERT(!materials.empty(), "a mesh renderer needs at least one material");
  return materials.front();
}

void MeshRenderer::Describe(nlohmann::json& out) const {
  // Indexed by the enum's value, so the names must keep the order of MeshShape and a new shape
  // needs its entry here.
  static constexpr const char* kShapes[] = {"box",   "sphere", "cylinder", "wheel",
                                            "plane", "cone",   "custom"};
  const char* shapeName = kShapes[static_cast<int>(shape)];
  out["shape"] = shapeName;
  out["size"] = {size.x, size.y, size.z};
  if (mesh) out["triangles"] = mesh->triangles.size();
  const MeshBounds bounds = LocalBounds();
  // A built-in shape has no mesh name and goes by its shape's name.
  out["mesh"] = {
      {"name", mesh ? mesh->name : shapeName},
      {"bounds",
       {{bounds.min.x, bounds.min.y, bounds.min.z}, {bounds.max.x, bounds.max.y, bounds.max.z}}}};
  for (const Material& material : materials)
    out["materials"].push_back(
        {{"name", material.name},
         {"color", {material.color.r, material.color.g, material.color.b, material.color.a}}});
}

}  // namespace engine
