#include "engine/ui/LayoutGroup.h"

#include <iterator>

#include "engine/FrameSystems.h"
#include "engine/Lifecycle.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
  layoutChildren_.clear();
  for (const auto& child : Object().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) layoutChildren_.push_back(rect);
  }
}

RectTransform* LayoutGroup::ContainerRect() const {
  return GetComponent<RectTransform>();
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) {
  const int i = static_cast<int>(axis);
  // Horizontal positions run right from the left edge, vertical ones down from the top.
  const float anchor = axis == Axis::Horizontal ? 0.0f : 1.0f;
  child.anchorMin[i] = child.anchorMax[i] = anchor;
  child.sizeDelta[i] = size;
  child.anchoredPosition[i] = axis == Axis::Horizontal ? position + size * child.pivot[i]
                                                       : -position - size * (1 - child.pivot[i]);
}

void UpdateLayout(Scene& scene) {
  // Depth-first order puts containers before what they contain. One vector for every
  // frame, so a steady frame does not allocate.
  static std::vector<LayoutGroup*> groups;
  scene.FindComponents(groups);
  const auto run = [](LayoutGroup* group, void (LayoutGroup::*step)()) {
    if (group->IsActiveAndEnabled()) Lifecycle::Call(*group, "layout", [&] { (group->*step)(); });
  };
  for (auto it = groups.rbegin(); it != groups.rend(); ++it)
    run(*it, &LayoutGroup::CalculateLayoutInputHorizontal);
  for (LayoutGroup* group : groups) run(group, &LayoutGroup::SetLayoutHorizontal);
  for (auto it = groups.rbegin(); it != groups.rend(); ++it)
    run(*it, &LayoutGroup::CalculateLayoutInputVertical);
  for (LayoutGroup* group : groups) run(group, &LayoutGroup::SetLayoutVertical);
}

}  // namespace engine
