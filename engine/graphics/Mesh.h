#pragma once
// Triangles of a shape in local units, grouped into parts: part i is drawn in the
// renderer's material i (the last material when it has fewer). Content builds meshes of
// its own (a rim with spokes, a lofted body) and hands them to a mesh renderer; the
// built-in shapes are meshes of the same kind in a unit box that the renderer scales.
#include <array>
#include <string>
#include <vector>

#include "engine/Transform.h"

namespace engine {

struct MeshTriangle {
  std::array<Vec3, 3> corners;
  Vec3 outward;  // away from the shape; fixes the lit side whatever the winding
  int part = 0;
};

struct Mesh {
  std::string name;  // what the scene dump shows, "HatchbackBody", "Rim3"
  std::vector<MeshTriangle> triangles;
  // A closed shape shows only the faces turned to the camera; an open one shows both sides.
  bool closed = true;
};

// The smallest box around a mesh's corners, on the mesh's own axes.
struct MeshBounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
};
MeshBounds BoundsOf(const Mesh& mesh);

}  // namespace engine
