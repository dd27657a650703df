#include "engine/ui/PointerCast.h"

#include <algorithm>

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

// The graphics of each canvas, kept while the scene's version stays: the garage camera
// casts the pointer every frame. Sorting by sortOrder, a plain field, is redone each time.
const std::vector<CanvasContent>& CanvasContents(const Scene& scene) {
  static std::uint64_t version = 0;
  static std::vector<CanvasContent> canvases;
  if (version != scene.Version()) {
    canvases.clear();
    for (const auto& root : scene.Roots()) Collect(*root, std::nullopt, canvases);
    version = scene.Version();
  }
  return canvases;
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder(const Scene& scene) {
  const std::vector<CanvasContent>& canvases = CanvasContents(scene);
  static std::vector<const CanvasContent*> sorted;
  sorted.clear();
  for (const CanvasContent& content : canvases) sorted.push_back(&content);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const CanvasContent* a, const CanvasContent* b) {
                     return a->canvas->sortOrder < b->canvas->sortOrder;
                   });
  std::vector<Graphic*> order;
  for (const CanvasContent* content : sorted)
    order.insert(order.end(), content->graphics.begin(), content->graphics.end());
  return order;
}

std::vector<SceneObject*> CastPointer(const Scene& scene, Vec2 screenPoint) {
  const PlacementMemo placements;
  std::vector<SceneObject*> hits;
  const std::vector<Graphic*> order = GraphicsInDrawOrder(scene);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Graphic* graphic = *it;
    if (!graphic->raycastTarget || !graphic->Rect()->ScreenRect().Contains(screenPoint)) continue;
    SceneObject* object = &graphic->Object();
    if (std::find(hits.begin(), hits.end(), object) == hits.end()) hits.push_back(object);
  }
  return hits;
}

std::optional<Rect> ScreenRectOf(const SceneObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (!rect || !rect->GetCanvas()) return std::nullopt;
  return rect->ScreenRect();
}

}  // namespace engine
