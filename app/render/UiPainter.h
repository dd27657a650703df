#pragma once
// The UI of every shown canvas, back to front in the engine's draw order: images by
// picture style, colour and fill amount, raw images' textures, labels' text, each laid
// out from its screen rectangle. A button's own graphic shows its state: darker while
// pressed, grey while it cannot be used.
#include "app/render/Surface.h"
#include "app/render/TextPainter.h"
#include "engine/Scene.h"

namespace app::render {

void DrawUi(const engine::Scene& scene, Surface& surface, TextPainter& text);

// The colour a button's graphic is drawn in for its state.
engine::Color ButtonLook(const engine::Color& color, bool pressed, bool disabled);

}  // namespace app::render
