// The levels window: twenty level tiles on three pages of a strip that the arrows page.
#include <string>
#include <vector>

#include "content/common/Ui.h"
#include "content/garage/GarageSections.h"
#include "src/core/MenuUIEvents.h"
#include "src/menu/levels_window/LevelGUI.h"
#include "src/menu/levels_window/LevelGUIData.h"
#include "src/menu/levels_window/LevelsWindow.h"
#include "src/ui/FlexibleGridLayout.h"

namespace content::garage {
namespace {

using namespace Korvane::Menu::LevelsWindow;

constexpr int kLevels = 20;
constexpr int kTilesPerPage = 8;
constexpr int kColumns = 4;
constexpr int kStars = 3;
// Pages lie this far apart on the strip, more than the widest screen shows, so only the
// current page is on screen.
constexpr float kPageSpacing = 2000;
constexpr engine::Vec2 kPageSize{1040, 470};
constexpr engine::Vec2 kTileSize{210, 200};
// Opaque: the garage's own title and car arrows would read as part of the window.
constexpr engine::Color kCover{0.05f, 0.06f, 0.09f, 1};
constexpr engine::Color kTile{0.20f, 0.45f, 0.85f, 1};
constexpr engine::Color kLockedNumber{0.55f, 0.58f, 0.65f, 1};

const LevelGUIData& LevelTileLooks() {
  static const LevelGUIData looks = [] {
    LevelGUIData data("LevelTileLooks");
    data.defaultForeground = "arrow-right";
    data.lockedForeground = "lock";
    data.background = "button";
    data.defaultColor = colors::kText;
    data.lockedColor = kLockedNumber;
    data.activeStar = "star";
    data.disabledStar = "star-dim";
    return data;
  }();
  return looks;
}

// The tile's button is its background; number on top, the play or lock sign in the
// middle, then the best time and the stars.
LevelGUI& AddLevelTile(engine::SceneObject& page, int level) {
  const std::string name = "LevelTile" + std::to_string(level);
  engine::SceneObject& tile =
      AddButton(page, name, At({0, 1}, {0, 0}, kTileSize), "", kTile).Object();
  auto& number = AddLabel(tile, name + "Number", At({0.5f, 1}, {0, -36}, {180, 56}),
                          std::to_string(level), 44);
  auto& foreground = AddPanel(tile, name + "Foreground", At({0.5f, 0.5f}, {0, 8}, {44, 44}),
                              colors::kText, LevelTileLooks().defaultForeground);
  foreground.raycastTarget = false;
  auto& time =
      AddLabel(tile, name + "Time", At({0.5f, 0}, {0, 64}, {180, 34}), "", 26, colors::kGold);
  std::vector<engine::Image*> stars;
  for (int star = 0; star < kStars; ++star) {
    auto& image = AddPanel(tile, name + "Star" + std::to_string(star + 1),
                           At({0.5f, 0}, {(star - 1) * 44.0f, 28}, {38, 38}), colors::kGold,
                           LevelTileLooks().disabledStar);
    image.raycastTarget = false;
    stars.push_back(&image);
  }
  auto& logic = tile.AddComponent<LevelGUI>(LevelTileLooks(), foreground, number, time, stars);
  logic.level = level;
  logic.state = LevelGUIState::InProgress;
  return logic;
}

// Rows of four tiles from the page's top-left corner, the grid centred on the page: a
// page of four has its one row at the top.
void LayOutTiles(engine::SceneObject& page) {
  auto& grid = page.AddComponent<Korvane::UI::FlexibleGridLayout>();
  grid.FitType = Korvane::UI::FitType::FixedColumns;
  grid.Columns = kColumns;
  grid.CellSize = kTileSize;
  grid.Spacing = {35, 24};
  grid.padding = {47, 47, 23, 23};
}

}  // namespace

// The window is a full-screen shade, so nothing behind it takes the pointer. Each page
// is one container of its tiles.
void BuildLevelsWindow(engine::SceneObject& canvas) {
  engine::SceneObject& window = AddPanel(canvas, "LevelsWindow", Fill(), kCover, "").Object();
  AddLabel(window, "LevelsTitle", At({0.5f, 1}, {0, -92}, {600, 56}), "LEVELS", 40);
  engine::RectTransform& strip =
      *AddUiObject(window, "LevelsStrip", At({0.5f, 0.5f}, {0, -30}, kPageSize))
           .GetComponent<engine::RectTransform>();

  std::vector<LevelGUI*> tiles;
  std::vector<float> pagePositions;
  const int pages = (kLevels + kTilesPerPage - 1) / kTilesPerPage;
  for (int index = 0; index < pages; ++index) {
    const float x = index * kPageSpacing;
    pagePositions.push_back(-x);
    engine::SceneObject& page = AddPanel(strip.Object(), "LevelsPage" + std::to_string(index + 1),
                                         At({0.5f, 0.5f}, {x, 0}, kPageSize))
                                    .Object();
    LayOutTiles(page);
    for (int slot = 0; slot < kTilesPerPage; ++slot) {
      const int level = index * kTilesPerPage + slot + 1;
      if (level > kLevels) break;
      tiles.push_back(&AddLevelTile(page, level));
    }
  }
  auto& logic = window.AddComponent<LevelsWindow>(strip, tiles, pagePositions);

  // Starting the first level is the one tile press that analytics hears of.
  engine::SceneObject& firstTile = tiles.front()->Object();
  firstTile.GetComponent<engine::Button>()->AddClickListener(
      [&logic] { logic.SendFirstLevelButtonClicked(); });

  AddButton(window, "LevelsLeftArrow", At({0, 0.5f}, {60, -30}, {80, 80}), "", colors::kText,
            "arrow-left")
      .AddClickListener([&logic] { logic.MoveLeft(); });
  AddButton(window, "LevelsRightArrow", At({1, 0.5f}, {-60, -30}, {80, 80}), "", colors::kText,
            "arrow-right")
      .AddClickListener([&logic] { logic.MoveRight(); });
  AddButton(window, "LevelsBackButton", At({0.5f, 0}, {0, 50}, {200, 60}), "BACK", colors::kCancel)
      .AddClickListener([] { Korvane::Menu::MenuUIEvents::SendCancelLevelsWindowButtonClicked(); });
}

}  // namespace content::garage
