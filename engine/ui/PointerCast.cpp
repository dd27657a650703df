#include "engine/ui/PointerCast.h"

#include <algorithm>
#include <ranges>

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct CanvasContent {
  const Canvas* canvas;
  std::vector<Graphic*> graphics;  // back to front
};

// Depth-first; each object's graphics go to its nearest canvas. Indices, not pointers,
// because nested canvases grow the list.
void Collect(const SceneObject& object, std::optional<std::size_t> canvasIndex,
             std::vector<CanvasContent>& canvases) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto* canvas = object.GetComponent<Canvas>()) {
    if (!canvas->IsActiveAndEnabled()) return;  // a disabled canvas hides its whole tree
    canvases.push_back({canvas, {}});
    canvasIndex = canvases.size() - 1;
  }
  if (canvasIndex)
    for (Graphic* graphic : object.GetComponents<Graphic>())
      if (graphic->IsActiveAndEnabled() && graphic->Rect())
        canvases[*canvasIndex].graphics.push_back(graphic);
  for (const auto& child : object.Children()) Collect(*child, canvasIndex, canvases);
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder(const Scene& scene) {
  std::vector<CanvasContent> canvases;
  for (const auto& root : scene.Roots()) Collect(*root, std::nullopt, canvases);
  std::ranges::stable_sort(canvases, {},
                           [](const CanvasContent& c) { return c.canvas->sortOrder; });
  std::vector<Graphic*> order;
  for (const auto& content : canvases)
    order.insert(order.end(), content.graphics.begin(), content.graphics.end());
  return order;
}

std::vector<SceneObject*> CastPointer(const Scene& scene, Vec2 screenPoint) {
  std::vector<SceneObject*> hits;
  for (Graphic* graphic : GraphicsInDrawOrder(scene) | std::views::reverse) {
    if (!graphic->raycastTarget || !graphic->Rect()->ScreenRect().Contains(screenPoint)) continue;
    SceneObject* object = &graphic->Object();
    if (std::ranges::find(hits, object) == hits.end()) hits.push_back(object);
  }
  return hits;
}

std::optional<Rect> ScreenRectOf(const SceneObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (!rect || !rect->GetCanvas()) return std::nullopt;
  return rect->ScreenRect();
}

}  // namespace engine
