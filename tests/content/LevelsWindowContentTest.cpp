// The garage's levels window as content builds it: twenty tiles with their parts on three
// pages, reached from the race-type window, paged by the arrows, closed by its button.
#include "content/cars/Cars.h"
#include "content/common/Ui.h"
#include "content/garage/GarageMenus.h"
#include "core/SpineFixture.h"
#include "engine/Assets.h"
#include "engine/ui/RectTransform.h"
#include "src/menu/levels_window/LevelGUI.h"
#include "src/scenes/SceneLoader.h"
#include "src/ui/FlexibleGridLayout.h"

namespace {

using Korvane::Menu::LevelsWindow::LevelGUI;

// Each test gets a freshly built garage scene. The helpers look objects up by name on every call
// and keep no pointers between steps.
class LevelsWindowContentTest : public test::SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    // The asset store is cleared before the cars are registered and again after teardown, so no
    // test sees what another one left registered.
    engine::Assets::Clear();
    content::RegisterCars();
    // Registration has to come first, so that the cars are already in the asset store while the
    // menus are built.
    Load("GarageMenus", [](engine::Scene& scene) {
      engine::SceneObject& canvas = content::AddCanvas(scene);
      scene.CreateRoot("SceneLoader").AddComponent<Korvane::Scenes::SceneLoader>();
      content::BuildGarageMenus(scene, canvas);
    });
    Frames(1);
  }
  void TearDown() override {
    SpineFixture::TearDown();
    engine::Assets::Clear();
  }
  // Throws when the lookup gives null, so a wrong name ends the test with that name in the message
  // instead of a null dereference in a helper.
  engine::SceneObject& Get(const std::string& name) {
    engine::SceneObject* found = engine::SceneManager::Active()->Find(name);
    if (!found) throw std::runtime_error("no single object named " + name);
    return *found;
  }
  void Click(const std::string& name) { Get(name).GetComponent<engine::Button>()->Click(); }
  // The pages are children of one strip, and paging is observed through the strip's horizontal
  // offset alone.
  float StripX() {
    return Get("LevelsStrip").GetComponent<engine::RectTransform>()->anchoredPosition.x;
  }
};

TEST_F(LevelsWindowContentTest, TwentyTilesInLevelOrderOnThreePages) {
  for (int level = 1; level <= 20; ++level) {
    SCOPED_TRACE(level);
    const std::string name = "LevelTile" + std::to_string(level);
    engine::SceneObject& tile = Get(name);
    ASSERT_NE(tile.GetComponent<LevelGUI>(), nullptr);
    EXPECT_EQ(tile.GetComponent<LevelGUI>()->level, level);
    EXPECT_NE(tile.GetComponent<engine::Button>(), nullptr);
    // Eight tiles fill a page and the division is whole: level 8 gives 7 / 8 + 1 = 1, level 9
    // gives 8 / 8 + 1 = 2, and level 20 gives 19 / 8 + 1 = 3.
    EXPECT_EQ(tile.Parent()->Name(), "LevelsPage" + std::to_string((level - 1) / 8 + 1));
    // Part names start with the tile's own name, as in LevelTile12Star3, so each can be found by
    // itself. The parent check then proves that it hangs on the right tile.
    for (const char* part : {"Number", "Time", "Star1", "Star2", "Star3", "Foreground"})
      EXPECT_EQ(Get(name + part).Parent(), &tile) << part;
  }
}

TEST_F(LevelsWindowContentTest, EachPageLaysItsTilesOutInRowsOfFourCentredOnThePage) {
  // The window starts inactive, so it is opened through the same two buttons a player uses, and
  // one frame runs before any rectangle is read.
  Click("PlayButton");
  Click("LevelsButton");
  Frames(1);
  const auto rect = [&](const std::string& name) {
    return Get(name).GetComponent<engine::RectTransform>()->ScreenRect();
  };
  for (int page = 1; page <= 3; ++page) {
    const auto* grid =
        Get("LevelsPage" + std::to_string(page)).GetComponent<Korvane::UI::FlexibleGridLayout>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Columns, 4);
    // Pages 1 and 2 hold eight tiles, two rows of four. Page 3 holds the remaining four, one row.
    EXPECT_EQ(grid->Rows, page < 3 ? 2 : 1);
  }
  const engine::Rect page = rect("LevelsPage1");
  const engine::Rect first = rect("LevelTile1"), fourth = rect("LevelTile4");
  const engine::Rect fifth = rect("LevelTile5");
  // The row is centred when the gap left of its first tile equals the gap right of its fourth, to
  // within one unit.
  EXPECT_NEAR(first.x - page.x, page.x + page.width - (fourth.x + fourth.width), 1);
  // Y grows upwards, so y + height is a top edge. The first row's top lies 23 below the page's
  // top.
  EXPECT_NEAR(first.y + first.height, page.y + page.height - 23, 1);  // top row at the top
  EXPECT_EQ(fifth.x, first.x);
  // The gap between rows runs from the bottom of tile 1 down to the top of tile 5, which is y +
  // height of the lower tile.
  EXPECT_NEAR(first.y - (fifth.y + fifth.height), 24, 1e-3);
  EXPECT_NEAR(rect("LevelTile2").x - (first.x + first.width), 35, 1e-3);
}

TEST_F(LevelsWindowContentTest, OpenedFromTheCareerButtonPagedAndClosed) {
  EXPECT_FALSE(Get("LevelsWindow").ActiveInHierarchy());
  Click("PlayButton");
  Click("LevelsButton");
  EXPECT_TRUE(Get("LevelsWindow").ActiveInHierarchy());
  EXPECT_FALSE(Get("TypeOfRaceWindow").ActiveInHierarchy());
  Frames(1);
  const float page0 = StripX();
  Click("LevelsRightArrow");
  // Read straight after the click with no frame in between, so the strip has to be at its new
  // place when the click returns.
  const float page1 = StripX();
  Click("LevelsRightArrow");
  const float page2 = StripX();
  // Paging wraps round at both ends: right from the third page returns to the first, and left from
  // the first goes to the third.
  Click("LevelsRightArrow");
  EXPECT_EQ(StripX(), page0);
  Click("LevelsLeftArrow");
  EXPECT_EQ(StripX(), page2);
  // Each page brings its own tiles to where the first page's were.
  EXPECT_EQ(Get("LevelsPage2").GetComponent<engine::RectTransform>()->anchoredPosition.x,
            page0 - page1);
  // A page's own offset cancels the strip's shift. If the strip went from 0 to -2000 for the third
  // page, that page would have to sit at 2000.
  EXPECT_EQ(Get("LevelsPage3").GetComponent<engine::RectTransform>()->anchoredPosition.x,
            page0 - page2);
  Click("LevelsBackButton");
  EXPECT_FALSE(Get("LevelsWindow").ActiveInHierarchy());
}

}  // namespace
