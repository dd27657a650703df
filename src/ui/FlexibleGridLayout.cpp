/*
 * Turns the child count into rows and columns, then the container's rectangle into a cell size,
 * and places the children, all in the horizontal step of the layout. A set-up problem ends the
 * pass before any child is moved.
 */
#include "src/ui/FlexibleGridLayout.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::UI {
namespace {

// Rounds up so that a partly filled last line still counts: 7 by 3 gives 3. Callers make sure that
// the divisor is at least 1.
int CeilDivide(int n, int by) {
  return static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(by)));
}

// The cell extent along one axis: the padding shares are whole-number divisions, the
// rest is in floating point.
float CellExtent(float container, int count, float spacing, int padBefore, int padAfter) {
  // For a width of 300, 3 columns, spacing 10 and padding 10 on both sides: 100 - 6.67 - 3 - 3 =
  // 87.33.
  return container / static_cast<float>(count) - 2 * (spacing / static_cast<float>(count)) -
         static_cast<float>(padBefore / count) - static_cast<float>(padAfter / count);
}

}  // namespace

void FlexibleGridLayout::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(Object().Children().size());

  // Starts from the smallest square that holds the children; Width and Heigth then recompute one
  // count below. With 5 children Uniform stays 3 by 3, while Width ends with 2 rows of 3.
  if (FitType == FitType::Uniform || FitType == FitType::Width || FitType == FitType::Heigth) {
    FitX = FitY = true;
    Rows = Columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  // With no children the fitting types give counts of 0 and there is nothing to place.
  if (n == 0 && Rows == 0 && Columns == 0) return;

  if (FitType == FitType::Heigth || FitType == FitType::FixedRows) {
    if (Rows < 1) {
      WarnOnce("needs at least 1 row; nothing is placed");
      return;
    }
    Columns = CeilDivide(n, Rows);
  } else if (FitType == FitType::Width || FitType == FitType::FixedColumns) {
    if (Columns < 1) {
      WarnOnce("needs at least 1 column; nothing is placed");
      return;
    }
    Rows = CeilDivide(n, Columns);
  }
  if (Rows < 1 || Columns < 1) return;  // a fixed count with no children to place

  const engine::RectTransform* container = ContainerRect();
  if (!container) {
    WarnOnce("has no RectTransform; give the container a rectangle");
    return;
  }
  const engine::Rect rect = container->LocalRect();
  // An axis that is not fitted keeps the cell size already in the field.
  if (FitX) CellSize.x = CellExtent(rect.width, Columns, Spacing.x, padding.left, padding.right);
  if (FitY) CellSize.y = CellExtent(rect.height, Rows, Spacing.y, padding.top, padding.bottom);

  const auto& children = LayoutChildren();
  for (int k = 0; k < static_cast<int>(children.size()); ++k) {
    const int row = k / Columns;
    // The remainder of k by Columns: with 3 columns, k = 7 gives row 2, column 1.
    const int column = k - row * Columns;
    const float x = Spacing.x * column + CellSize.x * column + padding.left;
    const float y = Spacing.y * row + CellSize.y * row + padding.top;
    SetChildAlongAxis(*children[k], Axis::Horizontal, x, CellSize.x);
    SetChildAlongAxis(*children[k], Axis::Vertical, y, CellSize.y);
  }
}

void FlexibleGridLayout::WarnOnce(const std::string& problem) {
  // One flag serves every problem, so a second, different one is not logged.
  if (_warned) return;
  _warned = true;
  engine::Log::Warning("FlexibleGridLayout on '" + Object().Path() + "' " + problem);
}

void FlexibleGridLayout::Describe(nlohmann::json& out) const {
  LayoutGroup::Describe(out);
  out["Rows"] = Rows;
  out["Columns"] = Columns;
  out["CellSize"] = {CellSize.x, CellSize.y};
}

}  // namespace Korvane::UI
