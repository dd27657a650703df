#pragma once
// Which UI is where on the screen. Draw order: canvases by ascending sort order (equal
// orders in scene order), and inside a canvas depth-first, parents before children,
// children in order; a canvas nested in another is a canvas of its own. Only graphics
// that are active and enabled, have a rectangle, and sit under an active and enabled
// canvas are drawn or hit.
#include <optional>
#include <vector>

#include "engine/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;
class Scene;
class SceneObject;

// Back to front: what the renderer draws, in order.
std::vector<Graphic*> GraphicsInDrawOrder(const Scene& scene);

// The objects with a raycast-target graphic whose screen rectangle contains the point,
// top-most first, each object once.
std::vector<SceneObject*> CastPointer(const Scene& scene, Vec2 screenPoint);

// The screen rectangle of the object's RectTransform; nothing when it has none or is
// under no canvas.
std::optional<Rect> ScreenRectOf(const SceneObject& object);

}  // namespace engine
