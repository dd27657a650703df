/*
 * Checks how a grid sizes and places its children in a 300 x 200 container. Each test loads a
 * grid, sets its public fields and only then runs a frame, because the layout pass in the frame
 * reads those fields and writes back the counts, the cell size and the children's rects. PlacedAt
 * turns a child's rect into a box measured from the container's top-left corner. A grid keeps what
 * a pass wrote, so a later pass starts from it.
 */
#include "src/ui/FlexibleGridLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SpineFixture.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace test {
namespace {

using Korvane::UI::FitType;
using Korvane::UI::FlexibleGridLayout;

struct Placed {
  float x, y, width, height;
};

class FlexibleGridLayoutTest : public SpineFixture {
 protected:
  // A 300 x 200 container with `children` cells of 10 x 10, all active.
  FlexibleGridLayout& LoadGrid(int children) {
    FlexibleGridLayout* grid = nullptr;
    Load("Grid", [&](engine::Scene& scene) {
      auto& canvas = scene.CreateRoot("Canvas");
      canvas.AddComponent<engine::Canvas>();
      auto& container = canvas.AddChild("Container");
      container.AddComponent<engine::RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.5f, 0.5f},
                                                                      {0, 0}, {300, 200});
      grid = &container.AddComponent<FlexibleGridLayout>();
      for (int i = 0; i < children; ++i)
        container.AddChild("Cell" + std::to_string(i))
            .AddComponent<engine::RectTransform>()
            .sizeDelta = {10, 10};
    });
    return *grid;
  }
  // `i` counts hidden children too, as it indexes the child list and not the places in the grid.
  static engine::RectTransform& Cell(const FlexibleGridLayout& grid, int i) {
    return *grid.Object().Children()[i]->GetComponent<engine::RectTransform>();
  }
  // Where the layout put a child, from the container's top-left corner, y downwards.
  static Placed PlacedAt(const FlexibleGridLayout& grid, int i) {
    const engine::RectTransform& cell = Cell(grid, i);
    const engine::Vec2 size = cell.sizeDelta;
    // anchoredPosition is where the pivot lies, so the pivot's share of the size is taken off to
    // reach the left and top edges; y changes sign because it runs upwards. With a pivot of 0.5, a
    // 100 x 100 cell at (50, -50) gives (0, 0).
    return {cell.anchoredPosition.x - size.x * cell.pivot.x,
            -cell.anchoredPosition.y - size.y * (1 - cell.pivot.y), size.x, size.y};
  }
};

TEST_F(FlexibleGridLayoutTest, FindsRowsAndColumnsFromTheFitType) {
  struct Case {
    FitType type;
    int children, rows, columns;  // rows and columns set beforehand, then expected
    int expectedRows, expectedColumns;
  };
  // Five children under Uniform need ceil(sqrt(5)) = 3 each way. Width takes 3 columns and ceil(5
  // / 3) = 2 rows, Heigth the reverse. A fixed count is kept and the other worked out: 6 in 3 rows
  // make 2 columns, replacing the 7. No children give 0 by 0.
  const Case cases[] = {
      {FitType::Uniform, 5, 0, 0, 3, 3},      {FitType::Uniform, 4, 0, 0, 2, 2},
      {FitType::Width, 5, 0, 0, 2, 3},        {FitType::Heigth, 5, 0, 0, 3, 2},
      {FitType::FixedColumns, 5, 0, 2, 3, 2}, {FitType::FixedRows, 5, 2, 0, 2, 3},
      {FitType::FixedRows, 6, 3, 7, 3, 2},    {FitType::Uniform, 0, 4, 4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " with " + std::to_string(c.children));
    FlexibleGridLayout& grid = LoadGrid(c.children);
    grid.FitType = c.type;
    grid.Rows = c.rows;
    grid.Columns = c.columns;
    Frames(1);
    EXPECT_EQ(grid.Rows, c.expectedRows);
    EXPECT_EQ(grid.Columns, c.expectedColumns);
    // The three fitted types turn both flags on; the fixed ones leave them as they were, off in a
    // fresh grid.
    const bool fits =
        c.type == FitType::Uniform || c.type == FitType::Width || c.type == FitType::Heigth;
    EXPECT_EQ(grid.FitX, fits);
    EXPECT_EQ(grid.FitY, fits);
  }
  EXPECT_EQ(engine::Log::Lines().size(), 0u);
}

TEST_F(FlexibleGridLayoutTest, FittedCellsDropThePaddingRemainderAndPlaceRowByRow) {
  FlexibleGridLayout& grid = LoadGrid(6);
  grid.FitType = FitType::FixedColumns;
  grid.Columns = 3;
  grid.FitX = grid.FitY = true;
  grid.Spacing = {10, 5};
  grid.padding = {10, 10, 7, 4};
  Frames(1);
  // 300/3 - 2*(10/3) - 10/3 - 10/3 with whole-number padding shares: 100 - 6.667 - 3 - 3.
  const float width = 300.0f / 3 - 2 * (10.0f / 3) - 3 - 3;
  // 200/2 - 2*(5/2) - 7/2 - 4/2: 100 - 5 - 3 - 2.
  const float height = 90;
  EXPECT_NEAR(grid.CellSize.x, 87.333f, 1e-3);
  EXPECT_FLOAT_EQ(grid.CellSize.x, width);
  EXPECT_FLOAT_EQ(grid.CellSize.y, height);
  // Columns start 87.333 + 10 apart, from the left padding of 10. The last ends at 292 rather than
  // 290, since each cell gave up 3 + 3 and not 6.667 for the padding.
  const float columnX[] = {10, 107.333f, 204.667f};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const Placed placed = PlacedAt(grid, k);
    EXPECT_NEAR(placed.x, columnX[k % 3], 1e-3);
    EXPECT_NEAR(placed.y, k < 3 ? 7 : 7 + 5 + height, 1e-3);
    EXPECT_FLOAT_EQ(placed.width, width);
    EXPECT_FLOAT_EQ(placed.height, height);
  }
}

TEST_F(FlexibleGridLayoutTest, InactiveChildrenCountButAreNotPlaced) {
  FlexibleGridLayout& grid = LoadGrid(5);
  grid.FitType = FitType::Uniform;
  grid.Object().Children()[1]->SetActive(false);
  Frames(1);
  EXPECT_EQ(grid.Rows, 3);  // five children, one of them hidden
  EXPECT_EQ(grid.Columns, 3);
  EXPECT_EQ(Cell(grid, 1).sizeDelta, engine::Vec2(10, 10));  // untouched
  // The active ones fill the cells in order: child 3 is the third placed, child 4 the
  // fourth, in row 1, column 0.
  EXPECT_NEAR(PlacedAt(grid, 3).x, 2 * grid.CellSize.x, 1e-3);
  // With 3 x 3 cells of 100 x 66.667, child 3 lies at x = 200 and child 4 wraps to (0, 66.667).
  EXPECT_NEAR(PlacedAt(grid, 4).x, 0, 1e-3);
  EXPECT_NEAR(PlacedAt(grid, 4).y, grid.CellSize.y, 1e-3);
}

TEST_F(FlexibleGridLayoutTest, UniformPlacesChild3InRow1Column0AndKeepsItsCountsForLaterPasses) {
  FlexibleGridLayout& grid = LoadGrid(5);
  grid.FitType = FitType::Uniform;
  Frames(1);
  EXPECT_NEAR(PlacedAt(grid, 3).x, 0, 1e-3);
  EXPECT_NEAR(PlacedAt(grid, 3).y, grid.CellSize.y, 1e-3);
  EXPECT_NEAR(grid.CellSize.x, 100, 1e-3);

  // Switched to fixed columns, it starts from the 3 columns and the fit flags it kept.
  grid.FitType = FitType::FixedColumns;
  Frames(1);
  EXPECT_EQ(grid.Columns, 3);
  EXPECT_EQ(grid.Rows, 2);
  EXPECT_TRUE(grid.FitX);
  // FitY is still on, so two rows share the height of 200.
  EXPECT_NEAR(grid.CellSize.y, 100, 1e-3);
}

TEST_F(FlexibleGridLayoutTest, ACellSizeIsKeptAlongAnAxisThatDoesNotFit) {
  FlexibleGridLayout& grid = LoadGrid(3);
  grid.FitType = FitType::FixedRows;
  grid.Rows = 1;
  // FitX stays off, so the 40 survives and child 2 starts at 2 * 40 = 80; the 30 gives way to 200
  // / 1.
  grid.CellSize = {40, 30};
  grid.FitY = true;
  Frames(1);
  EXPECT_EQ(grid.CellSize.x, 40);
  EXPECT_EQ(grid.CellSize.y, 200);
  EXPECT_NEAR(PlacedAt(grid, 2).x, 80, 1e-3);
}

TEST_F(FlexibleGridLayoutTest, AFixedCountBelow1PlacesNothingAndWarnsOnce) {
  FlexibleGridLayout& grid = LoadGrid(3);
  grid.FitType = FitType::FixedColumns;
  grid.Columns = 0;
  // Several frames, so a warning repeated in each would leave more than one line.
  Frames(3);
  EXPECT_EQ(Cell(grid, 0).sizeDelta, engine::Vec2(10, 10));
  ASSERT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_NE(engine::Log::Lines()[0].text.find("needs at least 1 column"), std::string::npos);
}

}  // namespace
}  // namespace test
