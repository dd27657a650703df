/*
 * Checks in which order layout steps run across nested groups and where a group puts its children.
 * A small column layout writes each step's name to a journal shared by all groups, so one list
 * shows how the steps of outer and inner groups interleave. A second test compares the resulting
 * screen rectangles with positions worked out from the container and its padding.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerCast.h"

namespace test {
namespace {

using engine::LayoutGroup;
using ::testing::ElementsAre;

// Records its steps and stacks its layout children in a column of 50-unit rows from the
// top-left corner, inside its padding.
class ColumnLayout : public LayoutGroup {
 public:
  explicit ColumnLayout(std::string name) : name_(std::move(name)) {}
  // The base class's step runs before LayoutChildren() is read. Children get their horizontal
  // place here already, so SetLayoutHorizontal() only records.
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    Record("calcH");
    const float width = ContainerRect()->LocalRect().width - padding.left - padding.right;
    for (auto* child : LayoutChildren())
      SetChildAlongAxis(*child, Axis::Horizontal, padding.left, width);
  }
  void SetLayoutHorizontal() override { Record("setH"); }
  void CalculateLayoutInputVertical() override { Record("calcV"); }
  void SetLayoutVertical() override {
    Record("setV");
    // Rows start below the top padding: with a padding of 20 they lie at 20, 70 and so on,
    // measured downwards.
    float y = padding.top;
    for (auto* child : LayoutChildren()) {
      SetChildAlongAxis(*child, Axis::Vertical, y, 50);
      y += 50;
    }
  }

 private:
  void Record(const char* step) { Journal().push_back(name_ + "." + step); }
  std::string name_;
};

class LayoutGroupTest : public UiFixture {};

TEST_F(LayoutGroupTest, RunsTheFourStepsInnerFirstForInputsOuterFirstForPlacing) {
  engine::SceneObject *outer = nullptr, *hidden = nullptr;
  Load("Layout", [&](engine::Scene& scene) {
    outer = &AddCentred(AddCanvas(scene, "Canvas"), "Outer", {400, 400});
    outer->AddComponent<ColumnLayout>("outer");
    AddCentred(*outer, "Inner", {100, 100}).AddComponent<ColumnLayout>("inner");
    hidden = &AddCentred(*outer, "Hidden", {100, 100});
    hidden->AddComponent<ColumnLayout>("hidden");
    // Inactive, so none of its steps may appear in the journal.
    hidden->SetActive(false);
  });
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("inner.calcH", "outer.calcH", "outer.setH", "inner.setH",
                                         "inner.calcV", "outer.calcV", "outer.setV", "inner.setV"));
  // With the outer group disabled, the inner one is still laid out by itself.
  outer->GetComponent<ColumnLayout>()->SetEnabled(false);
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("inner.calcH", "inner.setH", "inner.calcV", "inner.setV"));
}

TEST_F(LayoutGroupTest, PlacesActiveChildrenFromTheTopLeftCorner) {
  engine::SceneObject *first = nullptr, *skipped = nullptr, *second = nullptr;
  Load("Column", [&](engine::Scene& scene) {
    // The container spans x 440..840 and y 160..560 on the screen.
    auto& column = AddCentred(AddCanvas(scene, "Canvas"), "Column", {400, 400});
    column.AddComponent<ColumnLayout>("column").padding = {.left = 10, .right = 30, .top = 20};
    first = &AddCentred(column, "First", {1, 1});
    skipped = &AddCentred(column, "Skipped", {1, 1});
    skipped->SetActive(false);
    // A child without a rectangle must not take up a row.
    column.AddChild("NoRect");
    second = &AddPanel(column, "Second", {0, 0}, {0, 0}, {0, 0}, {1, 1}, {0, 0});
  });
  Frames(1);
  // Screen y grows upwards. The left edge is 440 + 10 = 450, the width 400 - 10 - 30 = 360 and the
  // bottom 560 - 20 - 50 = 490; the next row lies 50 lower, at 440.
  EXPECT_EQ((engine::Rect{450, 490, 360, 50}), *engine::ScreenRectOf(*first));
  EXPECT_EQ((engine::Rect{450, 440, 360, 50}), *engine::ScreenRectOf(*second));
  EXPECT_EQ((engine::Rect{639.5f, 359.5f, 1, 1}), *engine::ScreenRectOf(*skipped));  // untouched
}

}  // namespace
}  // namespace test
