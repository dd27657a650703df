#pragma once
// The 3D view of a scene from its main camera: the camera's background, then every active
// mesh renderer flat-shaded in its materials, projectors as a glow on the ground, and
// see-through surfaces last, farthest first.
#include "app/render/Surface.h"
#include "engine/Scene.h"

namespace app::render {

// Covers the whole surface. A scene without a camera shows black.
void DrawWorld(engine::Scene& scene, Surface& surface);

}  // namespace app::render
