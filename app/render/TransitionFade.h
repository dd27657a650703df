#pragma once
// The scene switch's fades: the scene's transition object plays a closing clip (the
// picture fades to black) and the next scene an opening clip (it fades in from black).
#include "app/render/Surface.h"
#include "engine/Scene.h"

namespace app::render {

// How dark the picture is, 0 (clear) to 1 (black): the closing clip's progress, or what
// is left of the opening clip. A closing clip that has ended stays black until the next
// scene takes over.
float FadeAmount(const engine::Scene& scene);

void DrawFade(Surface& surface, float amount);

}  // namespace app::render
