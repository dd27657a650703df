#pragma once
// Draws one simple shape at its object, in its own materials. The front-end draws it
// while the component is active and enabled.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace engine {

// Wheel is a cylinder lying along the object's x axis; Plane is flat in local xz. Custom
// draws the renderer's own mesh.
enum class MeshShape { Box, Sphere, Cylinder, Wheel, Plane, Cone, Custom };

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshShape shape, Vec3 size, Material material);
  // A renderer of a content-built mesh, scaled by size like the built-in shapes.
  MeshRenderer(std::shared_ptr<const Mesh> mesh, Vec3 size, std::vector<Material> materials);

  MeshShape shape = MeshShape::Box;
  Vec3 size{1, 1, 1};                // extent in local units, centred on the object
  std::shared_ptr<const Mesh> mesh;  // drawn when shape is Custom; shared, never changed
  // This renderer's own instances: changing one changes no other renderer. A shape
  // drawn in several parts (a car body's paint and trim) has one material per part.
  std::vector<Material> materials{Material{}};

  // What it draws in its object's local units, its size applied. The built-in shapes
  // fill the unit box (-0.5..0.5), the plane at y = 0.
  MeshBounds LocalBounds() const;

  // The first material; a renderer always has at least one.
  Material& GetMaterial();
  const Material& GetMaterial() const;

  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
