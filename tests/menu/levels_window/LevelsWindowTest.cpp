// The level tiles and the levels window: state from the saved results (the gap rule),
// stars, best time, the press that starts a level, paging and the window's channels.
#include "src/menu/levels_window/LevelsWindow.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "menu/GarageFixture.h"
#include "src/core/SceneEvents.h"
#include "src/menu/levels_window/LevelGUI.h"
#include "src/menu/levels_window/LevelGUIData.h"

namespace test {
namespace {

using engine::Preferences;
using namespace Korvane::Menu::LevelsWindow;
using Korvane::Menu::MenuUIEvents;

// Builds a levels window from real tiles, saves level results as preferences, and checks what the
// tiles draw, which of them take a press and where paging leaves the strip. A test writes its
// keys, calls LoadWindow, then Open; the tiles read the keys when the window is first shown, so
// later writes go unseen. Keys count levels from 0 while tiles count from 1, so tile 5 reads
// Star4. The two colours differ so that a locked number can be told from an untouched one.
constexpr engine::Color kLocked{0.4f, 0.4f, 0.4f, 1};
constexpr engine::Color kNumber{1, 1, 1, 1};

// Built on the first call and then shared by reference, so it outlives every scene whose tiles
// refer to it. The pictures are plain words that the tests compare directly.
const LevelGUIData& Looks() {
  static const LevelGUIData looks = [] {
    LevelGUIData data("TestLevelLooks");
    data.defaultForeground = "face";
    data.lockedForeground = "lock";
    data.lockedColor = kLocked;
    data.activeStar = "star-on";
    data.disabledStar = "star-off";
    return data;
  }();
  return looks;
}

// Counts the level loads the tiles ask for.
struct LoadListener {
  int loads = 0;
  void Load() { ++loads; }
};

class LevelsWindowTest : public GarageFixture {
 protected:
  void TearDown() override {
    // The channel is static and outlives the fixture, so the listener has to leave before it is
    // destroyed with the test.
    SceneEvents::OnLoadLevels.Unsubscribe(&listener, &LoadListener::Load);
    GarageFixture::TearDown();
  }

  // A window of `levels` tiles with three stars each; the strip authored at `stripAt`.
  // Runs the first frame, in which the window hides itself.
  void LoadWindow(int levels = 20, engine::Vec2 stripAt = {35, 12}) {
    Load("Levels", [levels, stripAt](engine::Scene& scene) {
      engine::SceneObject& window = scene.CreateRoot("LevelsWindow");
      engine::SceneObject& strip = window.AddChild("Strip");
      auto& stripRect = strip.AddComponent<engine::RectTransform>();
      stripRect.anchoredPosition = stripAt;
      std::vector<LevelGUI*> tiles;
      for (int level = 1; level <= levels; ++level) {
        const std::string name = "Tile" + std::to_string(level);
        engine::SceneObject& tile = AddButton(strip, name).Object();
        auto& foreground = tile.AddChild(name + "Foreground").AddComponent<engine::Image>();
        auto& number = AddLabel(tile, name + "Number");
        number.color = kNumber;
        auto& time = AddLabel(tile, name + "Time");
        std::vector<engine::Image*> stars;
        for (int star = 1; star <= 3; ++star)
          stars.push_back(
              &tile.AddChild(name + "Star" + std::to_string(star)).AddComponent<engine::Image>());
        // The tile's logic comes after its parts because its constructor takes them. Its level is
        // set next, before the window is first shown and the keys are read.
        auto& logic = tile.AddComponent<LevelGUI>(Looks(), foreground, number, time, stars);
        logic.level = level;
        tiles.push_back(&logic);
      }
      window.AddComponent<LevelsWindow>(stripRect, tiles);
    });
    Frames(1);
    SceneEvents::OnLoadLevels.Subscribe(&listener, &LoadListener::Load);
  }
  // Opens the window through the menu's own channel, so the window's subscription is exercised as
  // well.
  void Open() {
    MenuUIEvents::SendLevelsWindowButtonClicked();
    Frames(1);
  }
  LevelGUI& Tile(int level) { return Get<LevelGUI>("Tile" + std::to_string(level)); }
  // One letter per tile from `first` to `last`: Completed, InProgress, Locked.
  std::string States(int first, int last) {
    std::string letters;
    // Taking the first letter works because the three state names begin with different letters.
    for (int level = first; level <= last; ++level) letters += ToString(Tile(level).state)[0];
    return letters;
  }
  // "110": the first two stars lit.
  std::string Stars(int level) {
    std::string lit;
    for (int star = 1; star <= 3; ++star) {
      const std::string& picture =
          Get<engine::Image>("Tile" + std::to_string(level) + "Star" + std::to_string(star))
              .picture;
      // A question mark exposes a picture that is neither of the two star looks, which a plain 0
      // would hide.
      lit += picture == "star-on" ? '1' : picture == "star-off" ? '0' : '?';
    }
    return lit;
  }
  std::string TimeText(int level) { return Text("Tile" + std::to_string(level) + "Time"); }
  bool TimeShown(int level) { return Shown(Get("Tile" + std::to_string(level) + "Time")); }
  engine::Vec2 Strip() { return Get<engine::RectTransform>("Strip").anchoredPosition; }
  // The completion keys hold 0: only their existence may count.
  static void Complete(std::initializer_list<int> indices) {
    for (int index : indices) Preferences::SetInt("Completed" + std::to_string(index), 0);
  }

  LoadListener listener;
};

TEST_F(LevelsWindowTest, WithoutSavedResultsOnlyTheFirstLevelIsReachable) {
  LoadWindow();
  Open();
  EXPECT_EQ(States(1, 20), "ILLLLLLLLLLLLLLLLLLL");
  EXPECT_EQ(TimeText(1), "---");
  EXPECT_TRUE(TimeShown(1));
  EXPECT_EQ(Stars(1), "000");
  EXPECT_EQ(Get<engine::Image>("Tile1Foreground").picture, "face");
  EXPECT_EQ(Get<engine::Label>("Tile1Number").color, kNumber);
  for (int level = 2; level <= 20; ++level) {
    SCOPED_TRACE(level);
    const std::string name = "Tile" + std::to_string(level);
    EXPECT_EQ(Text(name + "Number"), std::to_string(level));
    EXPECT_FALSE(TimeShown(level));
    EXPECT_EQ(Get<engine::Label>(name + "Number").color, kLocked);
    EXPECT_EQ(Get<engine::Image>(name + "Foreground").picture, "lock");
    EXPECT_EQ(Stars(level), "000");
  }
}

TEST_F(LevelsWindowTest, ATileIsReachableExactlyWhenThePreviousLevelHasACompletionKey) {
  struct Case {
    const char* what;
    std::initializer_list<int> completed;  // level indices
    const char* states;                    // tiles 1 to 7
  };
  // A tile needs the key of the level before it, and its own key alone does not open it. With {4},
  // tile 5 stays locked because Completed3 is missing, while tile 6 is in progress because
  // Completed4 exists. With {0, 1, 3}, tile 4 is locked despite its own key, and tile 5 is in
  // progress.
  const Case cases[] = {
      {"level 1 passed", {0}, "CILLLLL"},
      {"three in a row", {0, 1, 2}, "CCCILLL"},
      {"level 5 passed without level 4", {4}, "ILLLLIL"},
      {"a gap after level 2", {0, 1, 3}, "CCILILL"},
      {"all seven", {0, 1, 2, 3, 4, 5, 6}, "CCCCCCC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so keys left by the previous case would change this one's
    // states.
    Preferences::ResetForTests();
    Complete(c.completed);
    LoadWindow(7);
    Open();
    EXPECT_EQ(States(1, 7), c.states);
    engine::SceneManager::Unload();
  }
}

TEST_F(LevelsWindowTest, StarsAndBestTimeAsSaved) {
  struct Case {
    const char* what;
    bool completed;
    int stars;
    // An empty optional leaves the key unwritten, which differs from saving 0.
    std::optional<float> minutes, seconds;
    const char* lit;
    const char* time;
  };
  // Seconds lose their fraction without rounding or padding, so 7.9 shows as 7, while minutes keep
  // theirs, as in 1.5:59. One missing half counts as 0; with both missing the text is "---". Star
  // counts beyond the three images light all three, and negative ones light none. Without the
  // completion key the stars still show but the time does not.
  const Case cases[] = {
      {"two stars, a minute and 7.9 s left", true, 2, 1.0f, 7.9f, "110", "1:7"},
      {"only seconds saved", true, 3, std::nullopt, 42.5f, "111", "0:42"},
      {"only minutes saved", true, 1, 2.0f, std::nullopt, "100", "2:0"},
      {"minutes with a fraction", true, 3, 1.5f, 59.99f, "111", "1.5:59"},
      {"completed without a time", true, 3, std::nullopt, std::nullopt, "111", "---"},
      {"more stars than images", true, 5, 0.0f, 3.0f, "111", "0:3"},
      {"no stars", true, 0, 0.0f, 3.0f, "000", "0:3"},
      {"a negative star count", true, -1, 0.0f, 3.0f, "000", "0:3"},
      {"a time but not completed", false, 2, 1.0f, 30.0f, "110", "---"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Preferences::ResetForTests();
    if (c.completed) Complete({0});
    Preferences::SetInt("Star0", c.stars);
    if (c.minutes) Preferences::SetFloat("Minutes0", *c.minutes);
    if (c.seconds) Preferences::SetFloat("Seconds0", *c.seconds);
    LoadWindow(2);
    Open();
    EXPECT_EQ(Stars(1), c.lit);
    EXPECT_EQ(TimeText(1), c.time);
    // The next tile reads its own keys.
    EXPECT_EQ(Stars(2), "000");
    // Without Completed0 the second tile is locked and hides its time, so its text is compared
    // only when level 1 is completed.
    if (c.completed) {
      EXPECT_EQ(TimeText(2), "---");
    }
    engine::SceneManager::Unload();
  }
}

TEST_F(LevelsWindowTest, ALockedTileStillShowsItsStars) {
  // Level 5 has its own completion key but level 4 has none, so the tile is locked while Star4
  // still lights two stars.
  Complete({4});
  Preferences::SetInt("Star4", 2);
  LoadWindow(6);
  Open();
  EXPECT_EQ(Tile(5).state, LevelGUIState::Locked);
  EXPECT_EQ(Stars(5), "110");
  EXPECT_FALSE(TimeShown(5));
}

TEST_F(LevelsWindowTest, PressingAReachableTileStoresItsIndexAndAsksForTheLevels) {
  // Indices 0 to 18 complete levels 1 to 19, which makes tile 20 reachable without being
  // completed.
  Complete({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  LoadWindow();
  Open();
  Click("Tile20");
  EXPECT_EQ(Preferences::GetInt("LevelID", -1), 19);
  EXPECT_EQ(listener.loads, 1);
  EXPECT_EQ(engine::Log::Lines().back().text, "Send Levels");
  Click("Tile1");
  // The default of -1 keeps a missing key apart from the first level's index, which is 0.
  EXPECT_EQ(Preferences::GetInt("LevelID", -1), 0);
  EXPECT_EQ(listener.loads, 2);
}

TEST_F(LevelsWindowTest, PressingALockedTileDoesNothing) {
  Complete({0});
  LoadWindow(3);
  Open();
  Click("Tile3");
  EXPECT_FALSE(Preferences::HasKey("LevelID"));
  EXPECT_EQ(listener.loads, 0);
  for (const auto& line : engine::Log::Lines()) EXPECT_NE(line.text, "Send Levels");
  // A press that works in the same scene shows that tile 3 stayed silent because it is locked, not
  // because clicks fail to arrive.
  Click("Tile2");
  EXPECT_EQ(Preferences::GetInt("LevelID", -1), 1);
}

// Results change only in the city; the tiles read them once, when the window first shows.
TEST_F(LevelsWindowTest, TilesReadTheResultsWhenFirstShownAndOnlyThen) {
  LoadWindow(3);
  Complete({0});  // after the load, before the first show: still read
  Open();
  EXPECT_EQ(States(1, 3), "CIL");
  // A second reading would turn the states into CCI and unlock tile 3; the unchanged CIL and the
  // ignored press on tile 3 rule that out.
  Complete({1});
  MenuUIEvents::SendCancelLevelsWindowButtonClicked();
  Frames(1);
  Open();
  EXPECT_EQ(States(1, 3), "CIL");
  // Shown twice, the tile still starts its level once per press.
  Click("Tile2");
  EXPECT_EQ(listener.loads, 1);
  Click("Tile3");
  EXPECT_EQ(listener.loads, 1);
}

TEST_F(LevelsWindowTest, TheWindowHidesItselfAndFollowsItsTwoChannels) {
  LoadWindow(1);
  EXPECT_FALSE(Shown(Get("LevelsWindow")));
  Open();
  EXPECT_TRUE(Shown(Get("LevelsWindow")));
  MenuUIEvents::SendCancelLevelsWindowButtonClicked();
  // No frame runs in between, so the window has to hide during the send itself.
  EXPECT_FALSE(Shown(Get("LevelsWindow")));
  engine::SceneManager::Unload();
  EXPECT_TRUE(MenuUIEvents::OnLevelsWindowButtonClicked.Owners().empty());
  EXPECT_TRUE(MenuUIEvents::OnCancelLevelsWindowButtonClicked.Owners().empty());
}

TEST_F(LevelsWindowTest, PagingWrapsAtBothEndsAndKeepsTheStripHeight) {
  struct Case {
    const char* moves;
    float x;
  };
  // The strip stops at 35, -1186 and -1800 for pages 0, 1 and 2. "LL" wraps from page 0 to page 2
  // and then steps back to page 1, giving -1186. The empty case keeps the authored 50.
  const Case cases[] = {
      {"", 50},      {"L", -1800}, {"R", -1186}, {"RR", -1800}, {"RRR", 35},
      {"LL", -1186}, {"LLL", 35},  {"RL", 35},   {"LR", 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("moves ") + c.moves);
    LoadWindow(1, {50, 12});  // authored off the page-0 position: untouched until a move
    Open();
    auto& window = Get<LevelsWindow>("LevelsWindow");
    for (const char* move = c.moves; *move; ++move)
      *move == 'L' ? window.MoveLeft() : window.MoveRight();
    EXPECT_EQ(Strip().x, c.x);
    EXPECT_EQ(Strip().y, 12);
    engine::SceneManager::Unload();
  }
}

TEST_F(LevelsWindowTest, ThePageIsKeptWhileTheWindowIsHidden) {
  LoadWindow(1);
  Open();
  Get<LevelsWindow>("LevelsWindow").MoveRight();
  MenuUIEvents::SendCancelLevelsWindowButtonClicked();
  Open();
  EXPECT_EQ(Strip().x, -1186);
  // Moving on to -1800 shows that the page number survived the hiding, not just the strip's
  // position.
  Get<LevelsWindow>("LevelsWindow").MoveRight();
  EXPECT_EQ(Strip().x, -1800);
}

TEST_F(LevelsWindowTest, TheFirstLevelControlReportsToAnalytics) {
  LoadWindow(1);
  journal.Listen();
  Get<LevelsWindow>("LevelsWindow").SendFirstLevelButtonClicked();
  EXPECT_EQ(journal.entries, std::vector<std::string>{"SingleEvent:5"});
}

}  // namespace
}  // namespace test
