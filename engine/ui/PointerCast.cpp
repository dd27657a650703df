#include "engine/ui/PointerCast.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// An object that places what is under it: a canvas, or a rectangle laid out in the node
// `parent`.
struct LayoutNode {
  const Canvas* canvas;
  const RectTransform* rect;
  std::size_t parent;
};

struct DrawnGraphic {
  Graphic* graphic;
  std::size_t node;  // its object's
};

struct CanvasContent {
  const Canvas* canvas;
  std::vector<DrawnGraphic> graphics;  // back to front
};

// What the UI draws and where it is laid out, as of one scene version: which objects,
// canvases, rectangles and graphics there are. The numbers that place them (anchors,
// sizes, the screen, sort orders, raycast targets) are plain fields with no stamp, so
// each use reads them afresh.
struct UiTree {
  std::vector<CanvasContent> canvases;
  std::vector<LayoutNode> nodes;  // parents before children
};

// Depth-first; each object's graphics go to its nearest canvas. Indices, not pointers,
// because nested canvases and new nodes grow the lists.
void Collect(const SceneObject& object, std::optional<std::size_t> canvasIndex, std::size_t node,
             UiTree& tree) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto* canvas = object.GetComponent<Canvas>()) {
    if (!canvas->IsActiveAndEnabled()) return;  // a disabled canvas hides its whole tree
    tree.canvases.push_back({canvas, {}});
    canvasIndex = tree.canvases.size() - 1;
    tree.nodes.push_back({canvas, nullptr, 0});
    node = tree.nodes.size() - 1;
  } else if (const auto* rect = object.GetComponent<RectTransform>(); rect && canvasIndex) {
    tree.nodes.push_back({nullptr, rect, node});
    node = tree.nodes.size() - 1;
  }
  if (canvasIndex)
    for (Graphic* graphic : object.GetComponents<Graphic>())
      if (graphic->IsActiveAndEnabled() && graphic->Rect())
        tree.canvases[*canvasIndex].graphics.push_back({graphic, node});
  for (const auto& child : object.Children()) Collect(*child, canvasIndex, node, tree);
}

// Kept while the scene's version stays: the garage camera casts the pointer every frame.
const UiTree& TreeOf(const Scene& scene) {
  static std::uint64_t version = 0;
  static UiTree tree;
  if (version != scene.Version()) {
    tree.canvases.clear();
    tree.nodes.clear();
    for (const auto& root : scene.Roots()) Collect(*root, std::nullopt, 0, tree);
    version = scene.Version();
  }
  return tree;
}

// Back to front by sort order, equal orders in scene order. Sorted on each use, since the
// order is a plain field; into a kept list, so a frame allocates nothing.
const std::vector<const CanvasContent*>& CanvasesInDrawOrder(const UiTree& tree) {
  static std::vector<const CanvasContent*> sorted;
  sorted.clear();
  for (const CanvasContent& content : tree.canvases)
    sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), content.canvas->sortOrder,
                                   [](int order, const CanvasContent* other) {
                                     return order < other->canvas->sortOrder;
                                   }),
                  &content);
  return sorted;
}

// The placements of one cast, each node worked out once, when first asked for.
class Placements {
 public:
  explicit Placements(const std::vector<LayoutNode>& nodes) : nodes_(nodes) {
    placed_.assign(nodes.size(), std::nullopt);
  }
  const Placement& Of(std::size_t index) {
    std::optional<Placement>& placed = placed_[index];
    if (!placed) {
      const LayoutNode& node = nodes_[index];
      placed = node.canvas ? CanvasPlacement(*node.canvas) : node.rect->PlacedIn(Of(node.parent));
    }
    return *placed;
  }

 private:
  const std::vector<LayoutNode>& nodes_;
  static inline std::vector<std::optional<Placement>> placed_;  // kept: no allocation a cast
};

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder(const Scene& scene) {
  std::vector<Graphic*> order;
  for (const CanvasContent* content : CanvasesInDrawOrder(TreeOf(scene)))
    for (const DrawnGraphic& drawn : content->graphics) order.push_back(drawn.graphic);
  return order;
}

std::vector<SceneObject*> CastPointer(const Scene& scene, Vec2 screenPoint) {
  const UiTree& tree = TreeOf(scene);
  Placements placements(tree.nodes);
  std::vector<SceneObject*> hits;
  const std::vector<const CanvasContent*>& canvases = CanvasesInDrawOrder(tree);
  for (auto content = canvases.rbegin(); content != canvases.rend(); ++content)
    for (auto drawn = (*content)->graphics.rbegin(); drawn != (*content)->graphics.rend();
         ++drawn) {
      if (!drawn->graphic->raycastTarget || !placements.Of(drawn->node).rect.Contains(screenPoint))
        continue;
      SceneObject* object = &drawn->graphic->Object();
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
