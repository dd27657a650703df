#pragma once
// A container that places its children. Each frame, after the frame hooks, the engine
// runs the four layout steps of every active and enabled group in four passes: all
// CalculateLayoutInputHorizontal, then all SetLayoutHorizontal, then all
// CalculateLayoutInputVertical, then all SetLayoutVertical. The calculate passes visit
// inner groups before the groups that contain them (a container's input depends on its
// children); the set passes visit outer groups first (a container sizes its children
// before they place theirs).
#include <vector>

#include "engine/Component.h"

namespace engine {

class RectTransform;

struct Padding {
  int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Padding padding;

  // The base step refreshes the list of layout children; overrides call it first.
  virtual void CalculateLayoutInputHorizontal();
  virtual void SetLayoutHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual void SetLayoutVertical() {}

 protected:
  // The active children with a rectangle, in child order, as of the last refresh.
  const std::vector<RectTransform*>& LayoutChildren() const { return layoutChildren_; }
  // The container's own rectangle (nullptr without one).
  RectTransform* ContainerRect() const;
  // Places `child` along one axis at `position` with `size`, in reference units measured
  // from the container's top-left corner, x to the right and y downwards. It anchors the
  // child to that corner along the axis.
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size);

 private:
  std::vector<RectTransform*> layoutChildren_;
};

}  // namespace engine
