/*
 * Pins down how engine::RectTransform turns anchors, position, size and pivot into a rectangle in
 * screen pixels, with the origin at the bottom left. The tests build small canvas scenes through
 * the fixture, some on other screen sizes, and compare the results with fixed rectangles. The
 * expected numbers follow a canvas scale of screen height / 720, so 1440 pixels of height give 2
 * and 540 give 0.75. Conversion to local units and the plain Rect type are covered as well.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/ui/PointerCast.h"

namespace test {
namespace {

using engine::Rect;
using engine::Vec2;

class RectTransformTest : public UiFixture {};

// Compares with a tolerance because anchors and scale are multiplied in floats and need not come
// out exact.
void ExpectRect(const Rect& expected, const Rect& actual) {
  EXPECT_NEAR(expected.x, actual.x, 1e-3f);
  EXPECT_NEAR(expected.y, actual.y, 1e-3f);
  EXPECT_NEAR(expected.width, actual.width, 1e-3f);
  EXPECT_NEAR(expected.height, actual.height, 1e-3f);
}

// One row of the table. On each axis the length is the anchor span times the parent's length plus
// size times scale, and the pivot point lies at the anchor plus position times scale. For the
// double-size screen x is 1280 + 10 * 2 = 1300 less half of the 400 width, which gives 1100.
struct PlacementCase {
  const char* what;
  Vec2 screen;
  Vec2 anchorMin, anchorMax, position, size, pivot;
  Rect expected;
};

TEST_F(RectTransformTest, PlacesByAnchorsPivotAndCanvasScale) {
  const PlacementCase cases[] = {
      {"centred",
       {1280, 720},
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {200, 100},
       {.5f, .5f},
       {540, 310, 200, 100}},
      {"bottom-left corner",
       {1280, 720},
       {0, 0},
       {0, 0},
       {10, 20},
       {100, 50},
       {0, 0},
       {10, 20, 100, 50}},
      {"top-right corner, pivot at its own top-right",
       {1280, 720},
       {1, 1},
       {1, 1},
       {-10, -10},
       {100, 50},
       {1, 1},
       {1170, 660, 100, 50}},
      {"stretched with a margin",
       {1280, 720},
       {0, 0},
       {1, 1},
       {0, 0},
       {-20, -20},
       {.5f, .5f},
       {10, 10, 1260, 700}},
      {"offset pivot moves the rectangle, not the anchor",
       {1280, 720},
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {200, 100},
       {0, 1},
       {640, 260, 200, 100}},
      {"double-size screen doubles every unit",
       {2560, 1440},
       {.5f, .5f},
       {.5f, .5f},
       {10, 0},
       {200, 100},
       {.5f, .5f},
       {1100, 620, 400, 200}},
      {"wider screen matches height: same scale, more room",
       {1920, 720},
       {1, .5f},
       {1, .5f},
       {-100, 0},
       {200, 100},
       {.5f, .5f},
       {1720, 310, 200, 100}},
      {"narrower and shorter screen scales by height",
       {640, 540},
       {0, 0},
       {1, 0},
       {0, 0},
       {0, 100},
       {.5f, 0},
       {0, 0, 640, 75}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the scene is loaded, so each row is placed on its own screen from the start.
    engine::Input::SetScreenSize(c.screen);
    engine::SceneObject* box = nullptr;
    Load("Rects", [&](engine::Scene& scene) {
      box = &AddPanel(AddCanvas(scene, "Canvas"), "Box", c.anchorMin, c.anchorMax, c.position,
                      c.size, c.pivot);
    });
    ExpectRect(c.expected, box->GetComponent<engine::RectTransform>()->ScreenRect());
  }
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParents) {
  engine::SceneObject *inner = nullptr, *grouped = nullptr, *canvasObject = nullptr;
  Load("Nested", [&](engine::Scene& scene) {
    auto& canvas = AddCanvas(scene, "Canvas");
    canvasObject = &canvas;
    canvas.AddComponent<engine::RectTransform>();  // its own rectangle is the screen
    auto& panel = AddPanel(canvas, "Panel", {0, 0}, {0, 0}, {100, 100}, {400, 200}, {0, 0});
    // Right half of the panel, 10 units in from each edge.
    inner = &AddPanel(panel, "Inner", {.5f, 0}, {1, 1}, {0, 0}, {-20, -20});
    // A plain object between two rectangles adds nothing.
    grouped =
        &AddPanel(panel.AddChild("Group"), "Grouped", {1, 1}, {1, 1}, {0, 0}, {50, 50}, {1, 1});
  });
  // The anchors span x 300 to 500 and y 100 to 300; the size of -20 takes 10 off each side when
  // the pivot is central.
  ExpectRect({310, 110, 180, 180}, inner->GetComponent<engine::RectTransform>()->ScreenRect());
  // The panel's top-right corner is (500, 300), and a pivot of (1, 1) puts the box 50 below and to
  // the left of it.
  ExpectRect({450, 250, 50, 50}, grouped->GetComponent<engine::RectTransform>()->ScreenRect());
  ExpectRect({0, 0, 1280, 720}, canvasObject->GetComponent<engine::RectTransform>()->ScreenRect());

  // The scene is not loaded again: the same objects must give doubled rectangles, 310 becoming 620
  // and 180 becoming 360.
  engine::Input::SetScreenSize({2560, 1440});
  ExpectRect({620, 220, 360, 360}, inner->GetComponent<engine::RectTransform>()->ScreenRect());
  ExpectRect(*engine::ScreenRectOf(*inner),
             inner->GetComponent<engine::RectTransform>()->ScreenRect());
}

TEST_F(RectTransformTest, LocalCoordinatesAreReferenceUnitsFromThePivot) {
  engine::SceneObject* area = nullptr;
  engine::SceneObject* loose = nullptr;
  engine::Input::SetScreenSize({2560, 1440});
  Load("Local", [&](engine::Scene& scene) {
    area = &AddPanel(AddCanvas(scene, "Canvas"), "Area", {0, 0}, {0, 0}, {100, 100}, {200, 150},
                     {0, 0});
    // Has a rectangle but no canvas above it, so there is no screen placement to convert from.
    loose = &scene.CreateRoot("Loose");
    loose->AddComponent<engine::RectTransform>();
  });
  const auto& rect = *area->GetComponent<engine::RectTransform>();
  // Stays in units, 200 by 150, although the area covers 400 by 300 pixels at scale 2. It starts
  // at (0, 0) because the pivot is the lower left corner.
  ExpectRect({0, 0, 200, 150}, rect.LocalRect());
  // Screen (300, 500) is 100 and 300 pixels past the pivot at (200, 200): 50 and 150 units.
  const auto local = rect.ScreenToLocal({300, 500});
  ASSERT_TRUE(local.has_value());
  EXPECT_NEAR(50, local->x, 1e-3f);
  EXPECT_NEAR(150, local->y, 1e-3f);

  // Without a canvas the answer is an empty optional, so callers have to test it before use.
  EXPECT_FALSE(loose->GetComponent<engine::RectTransform>()->ScreenToLocal({1, 1}).has_value());
  EXPECT_FALSE(engine::ScreenRectOf(*loose).has_value());
  EXPECT_FALSE(engine::ScreenRectOf(*area->Parent()).has_value());  // a canvas without a rect
}

TEST_F(RectTransformTest, DescribesItsScreenRectangle) {
  engine::SceneObject* box = nullptr;
  Load("Describe", [&](engine::Scene& scene) {
    box = &AddPanel(AddCanvas(scene, "Canvas"), "Box", {0, 0}, {0, 0}, {10, 20}, {30, 40}, {0, 0});
  });
  nlohmann::json out;
  box->GetComponent<engine::RectTransform>()->Describe(out);
  // The array order is x, y, width, height. At 1280 x 720 the scale is 1, so pixels equal the
  // units passed in.
  EXPECT_EQ(nlohmann::json({10, 20, 30, 40}), out["rect"]);
}

// Half-open on both axes: x runs from 10 up to but not including 40, y from 20 up to but not
// including 60. Two rectangles that share an edge therefore never both contain a point on it.
TEST(RectTest, ContainsTheLowerEdgesButNotTheUpperOnes) {
  const Rect rect{10, 20, 30, 40};
  EXPECT_TRUE(rect.Contains({10, 20}));
  EXPECT_TRUE(rect.Contains({39.9f, 59.9f}));
  EXPECT_FALSE(rect.Contains({40, 30}));
  EXPECT_FALSE(rect.Contains({20, 60}));
  EXPECT_FALSE(rect.Contains({9.9f, 30}));
  EXPECT_EQ(Vec2(25, 40), rect.Center());
}

}  // namespace
}  // namespace test
