#pragma once
// The triangles of each mesh shape, in a unit box centred on the origin (-0.5..0.5 on
// every axis) that the renderer scales by the renderer's size. Triangles belong to parts,
// and part i is drawn in the renderer's material i (the last material when it has fewer):
// a cylinder's side is part 0 and its caps part 1; a wheel's tread and the outer ring of
// its sides are part 0 (the tyre), the middle of its sides part 1 (the rim); a cone's
// side is part 0 and its base part 1; the other shapes are one part.
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"

namespace app::render {

using engine::Mesh;
using engine::MeshTriangle;

const Mesh& MeshOf(engine::MeshShape shape);

}  // namespace app::render
