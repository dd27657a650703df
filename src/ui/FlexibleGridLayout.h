#pragma once
// A layout group that places its active children in a grid of equal cells, row by row
// from the top-left corner. The fitting types find rows and columns from the number of
// children (inactive ones included, so hiding a child leaves its cell empty) and size the
// cells to the container; the fixed types keep the set count of rows or columns. The
// counts and the cell size it computes stay in its fields for the next pass.
#include <string>

#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace Korvane::UI {

enum class FitType { Uniform = 0, Width = 1, Heigth = 2, FixedRows = 3, FixedColumns = 4 };

class FlexibleGridLayout : public engine::LayoutGroup {
 public:
  int Rows = 0;
  int Columns = 0;
  engine::Vec2 CellSize{0, 0};
  engine::Vec2 Spacing{0, 0};
  Korvane::UI::FitType FitType = FitType::Uniform;
  bool FitX = false;
  bool FitY = false;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override {}
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}

  void Describe(nlohmann::json& out) const override;

 private:
  // The layout runs every frame; a broken set-up is reported once.
  void WarnOnce(const std::string& problem);

  bool _warned = false;
};

}  // namespace Korvane::UI
