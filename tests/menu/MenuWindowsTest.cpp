// The garage's main screen and race-type window: opening and closing, following the car
// choice, camera stations, analytics values and the career progress.
#include "engine/services/BrowserOpener.h"
#include "menu/GarageFixture.h"
#include "src/menu/Downbar.h"
#include "src/menu/HeaderButton.h"
#include "src/menu/LinkButton.h"
#include "src/menu/TuningWindows.h"
#include "src/menu/TypeOfRaceWindow.h"
#include "src/menu/levels_window/LevelsCount.h"

namespace test {
namespace {

using engine::Preferences;
using namespace Korvane::Menu;

// Camera stations and analytics values as the journal writes them.
const std::string kMain = "CameraMove:0", kRace = "CameraMove:1", kUpgrade = "CameraMove:2",
                  kCustomize = "CameraMove:3";

// Each test registers its cars before LoadMenus, since the screen settles during that load, and
// only then presses buttons or calls a component's method directly. Broadcasts are checked through
// the journal, which records from the call of Listen onwards, so the place of that call decides
// whether the load's own broadcasts belong to the expected list.
class MenuWindowsTest : public GarageFixture {
 protected:
  void LoadMenus() {
    Load("Menus", [](engine::Scene& scene) {
      engine::SceneObject& canvas = scene.CreateRoot("Canvas");
      engine::SceneObject& anchor = scene.CreateRoot("CarsAnchor");
      anchor.AddComponent<CarSelection>(anchor, kTestCarsData);

      engine::SceneObject& counter = canvas.AddChild("LevelsCount");
      counter.AddComponent<engine::Label>();
      counter.AddComponent<LevelsWindow::LevelsCount>();

      auto& play = AddButton(canvas, "PlayButton", "play");
      auto& playLogic = play.Object().AddComponent<PlayButton>("play-disabled");
      // The listener refers to a component on the button's own object, so neither outlives the
      // other. A press reaches ShowTypeOfRace only through the button, which is why an
      // uninteractable play button stays silent.
      play.AddClickListener([&playLogic] { playLogic.ShowTypeOfRace(); });
      AddButton(canvas, "CustomisationButton", "customise")
          .Object()
          .AddComponent<TuningButton>("customise-disabled");
      AddButton(canvas, "UpgradeMenuButton", "upgrade")
          .Object()
          .AddComponent<TuningButton>("upgrade-disabled");
      canvas.AddChild("Downbar").AddComponent<Downbar>();

      engine::SceneObject& window = canvas.AddChild("TypeOfRaceWindow");
      // Both labels must exist before the window component, which takes them in its constructor.
      // LoadMenus never hides the window itself, yet after the first frame it is hidden, so a test
      // has to click play to see it.
      engine::Label& career = AddLabel(window, "CareerProgress");
      engine::Label& levels = AddLabel(window, "LevelsProgress");
      window.AddComponent<TypeOfRaceWindow>(career, levels);
      AddButton(window, "TypeOfRaceBackButton");

      engine::SceneObject& tuning = canvas.AddChild("CustomisationWindow");
      tuning.AddComponent<TuningWindows>();
      tuning.AddChild("CustomisationBackButton").AddComponent<HeaderButton>();
    });
    Frames(1);
  }
  TypeOfRaceWindow& Window() { return Get<TypeOfRaceWindow>("TypeOfRaceWindow"); }
  // Shown flags of play, customise, upgrade, bottom bar and race-type window.
  std::string Screen() {
    // One digit per object in the order of the list: "11110" is the main screen with the race-type
    // window closed, "00001" is the window alone.
    std::string flags;
    for (const char* name :
         {"PlayButton", "CustomisationButton", "UpgradeMenuButton", "Downbar", "TypeOfRaceWindow"})
      flags += Shown(Get(name)) ? '1' : '0';
    return flags;
  }
  static void Complete(std::initializer_list<int> levels) {
    for (int level : levels) Preferences::SetInt("Completed" + std::to_string(level), 1);
  }
};

// Progress is the unbroken run of completed levels from level 0, not the number of completed ones.
// With 0, 2 and 3 done the run stops at the missing 1, so the count is 1 of 20, or 5 percent. The
// stored value is one more than the run, 2 in that case, and goes up to 21 when all twenty are
// done.
TEST_F(MenuWindowsTest, CareerProgressIsCountedUpToTheFirstGap) {
  struct Case {
    const char* what;
    std::vector<int> completed;
    int stored;
    const char* count;
    const char* percent;
  };
  std::vector<int> all;
  for (int i = 0; i < 20; ++i) all.push_back(i);
  const Case cases[] = {
      {"none", {}, 1, "0/20", "0"},
      {"three", {0, 1, 2}, 4, "3/20", "15"},
      {"a gap", {0, 2, 3}, 2, "1/20", "5"},
      {"gap at the start", {1, 2}, 1, "0/20", "0"},
      {"seven", {0, 1, 2, 3, 4, 5, 6}, 8, "7/20", "35"},
      {"all twenty", all, 21, "20/20", "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one test body, so preferences and channels are reset by hand; otherwise the
    // levels completed in one case would still count in the next.
    Preferences::ResetForTests();
    Korvane::ResetAllChannelsForTests();
    for (int level : c.completed) Preferences::SetInt("Completed" + std::to_string(level), 1);
    RegisterTestCars(PricedCars(1));
    journal = Journal{};
    // Listening has to start before the load, because GetLevelsInProgress is broadcast while the
    // menus load and would otherwise be missed.
    journal.Listen();
    LoadMenus();
    EXPECT_EQ(Preferences::GetInt(TypeOfRaceWindow::LevelsInProgressKey), c.stored);
    EXPECT_EQ(Text("LevelsProgress"), c.count);
    EXPECT_EQ(Text("CareerProgress"), std::string(c.percent) + "%");
    EXPECT_EQ(Text("LevelsCount"), c.percent);
    // Exactly one broadcast is expected for each load, and it carries the bare percentage; only
    // the CareerProgress label adds the percent sign.
    EXPECT_EQ(journal.Only("GetLevelsInProgress"),
              std::vector<std::string>{std::string("GetLevelsInProgress:") + c.percent});
    EXPECT_EQ(Window().GetCareerProgress(), c.percent);
    EXPECT_FALSE(Shown(Get("TypeOfRaceWindow")));
    // The scene goes before the next case resets the channels and builds the same objects again.
    engine::SceneManager::Unload();
  }
}

TEST_F(MenuWindowsTest, OpeningAndClosingTheRaceTypeWindow) {
  RegisterTestCars(PricedCars(2));
  LoadMenus();
  EXPECT_EQ(Screen(), "11110");
  // Recording starts after the load, so the list below holds what the click caused and nothing
  // from the start-up.
  journal.Listen();
  Click("PlayButton");
  EXPECT_EQ(Screen(), "00001");
  EXPECT_EQ(journal.entries,
            (std::vector<std::string>{"TypeOfRaceButtonClicked", kRace, "SingleEvent:0"}));

  journal.Clear();
  // Deactivating the window is enough to close it properly: its own disabling raises the cancel,
  // which brings the four main-screen objects back and sends the camera to its main station.
  Get("TypeOfRaceWindow").SetActive(false);  // the back button's binding
  EXPECT_EQ(Screen(), "11110");
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"CancelTypeOfRaceButtonClicked", kMain}));
}

// ShowLevelsWindow's own cancel reaches the window, whose disabling raises the cancel
// again from inside the first Send: the other listeners run twice, the camera goes to
// Main twice, and the window's second hide has no further effect.
TEST_F(MenuWindowsTest, LevelsButtonOpensTheLevelsWindowAndRestoresTheMainScreen) {
  RegisterTestCars(PricedCars(2));
  LoadMenus();
  Click("PlayButton");
  journal.Listen();
  Window().ShowLevelsWindow();
  Window().SendLevelsButtonClicked();
  // The scene holds no levels window, so what can be seen is the main screen restored behind it:
  // the race-type window is gone and the other four objects are back.
  EXPECT_EQ(Screen(), "11110");
  EXPECT_EQ(journal.entries, (std::vector<std::string>{
                                 "LevelsWindowButtonClicked", "CancelTypeOfRaceButtonClicked",
                                 kMain, "CancelTypeOfRaceButtonClicked", kMain, "SingleEvent:3"}));
}

TEST_F(MenuWindowsTest, FreeModeButtonOnlyReportsToAnalytics) {
  RegisterTestCars(PricedCars(1));
  LoadMenus();
  journal.Listen();
  Window().SendFreeModeButtonClicked();
  // The whole journal is compared, not just the analytics entries, so a camera move or a window
  // broadcast added to this button would fail the test.
  EXPECT_EQ(journal.entries, std::vector<std::string>{"SingleEvent:4"});
}

TEST_F(MenuWindowsTest, PlayGreysOutAndTuningHidesWhileTheCarIsNotOwned) {
  RegisterTestCars(PricedCars(2));
  LoadMenus();
  // Car 0 is owned from the start and car 1 is not, so one step to the right is enough to reach
  // the locked state.
  Catalogue().SelectRight();
  EXPECT_TRUE(Shown(Get("PlayButton")));
  EXPECT_EQ(Get<engine::Image>("PlayButton").picture, "play-disabled");
  EXPECT_FALSE(Get<engine::Button>("PlayButton").interactable);
  EXPECT_FALSE(Shown(Get("CustomisationButton")));
  EXPECT_FALSE(Shown(Get("UpgradeMenuButton")));
  journal.Listen();
  Click("PlayButton");
  EXPECT_TRUE(journal.entries.empty()) << "a disabled play button does nothing";

  Catalogue().SelectLeft();
  // The component was given only the disabled picture, so "play" has to be the picture the button
  // had when it was built. Coming back to an owned car must undo the picture and the interactable
  // flag together.
  EXPECT_EQ(Get<engine::Image>("PlayButton").picture, "play");
  EXPECT_TRUE(Get<engine::Button>("PlayButton").interactable);
  EXPECT_TRUE(Shown(Get("CustomisationButton")));
  EXPECT_EQ(Get<engine::Image>("UpgradeMenuButton").picture, "upgrade");
  EXPECT_TRUE(Get<engine::Button>("UpgradeMenuButton").interactable);
}

TEST_F(MenuWindowsTest, TuningButtonsAndHeaderSteerTheCamera) {
  RegisterTestCars(PricedCars(1));
  LoadMenus();
  journal.Listen();
  auto& customise = Get<TuningButton>("CustomisationButton");
  auto& header = Get<HeaderButton>("CustomisationBackButton");
  // The journal is not cleared between the five calls, so the list fixes their order as well as
  // their content. The camera is locked after it goes to the customise or upgrade station and
  // unlocked once it is back at main. The two locks at the end show that locking is broadcast
  // again even when the camera is already locked.
  customise.SendCustomisationButtonClicked();
  header.ReturnToCustomize();
  header.SendTuningButtonCancelled();
  Get<TuningButton>("UpgradeMenuButton").SendUpgradeButtonClicked();
  customise.OnTuningButtonsClicked();
  EXPECT_EQ(journal.entries,
            (std::vector<std::string>{kCustomize, "SingleEvent:1", "CameraLockedToMove", kCustomize,
                                      kMain, "CameraUnlockedToMove", kUpgrade, "SingleEvent:2",
                                      "CameraLockedToMove", "CameraLockedToMove"}));
}

TEST_F(MenuWindowsTest, TabsSendTheCameraToTheirStations) {
  RegisterTestCars(PricedCars(1));
  LoadMenus();
  auto& tabs = Get<TuningWindows>("CustomisationWindow");
  // Each tab is a member function pointer paired with its station, and the expected number is cast
  // from the enum, so renumbering the stations does not break this table. A new tab needs a row
  // here to be covered.
  const std::pair<void (TuningWindows::*)(), CamerasEnum> cases[] = {
      {&TuningWindows::MoveCameraToPaintWindow, CamerasEnum::Paint},
      {&TuningWindows::MoveCameraToRimsWindow, CamerasEnum::Rims},
      {&TuningWindows::MoveCameraToGlassWindow, CamerasEnum::Glass},
      {&TuningWindows::MoveCameraToCollapseWindow, CamerasEnum::Stance},
      {&TuningWindows::MoveCameraToNeonWindow, CamerasEnum::Neon},
  };
  journal.Listen();
  for (const auto& [tab, station] : cases) {
    // Clearing before each tab keeps the comparison to a single entry, so a tab that also sent a
    // second move would fail.
    journal.Clear();
    (tabs.*tab)();
    EXPECT_EQ(journal.entries,
              std::vector<std::string>{"CameraMove:" + std::to_string(static_cast<int>(station))});
  }
}

TEST_F(MenuWindowsTest, LeavingTheSceneWithTheWindowOpenTellsNobody) {
  RegisterTestCars(PricedCars(1));
  LoadMenus();
  Click("PlayButton");
  journal.Listen();
  // Closing the window normally raises a cancel and a camera move. Unloading the scene also takes
  // the open window away, but must not count as the player closing it, so nothing may be
  // broadcast.
  engine::SceneManager::Unload();
  EXPECT_TRUE(journal.entries.empty());
}

class LinkButtonTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    engine::BrowserOpener::SetRecordOnly(true);
    // The list of opened addresses is static and outlives a test, so it is cleared both before and
    // after each one.
    engine::BrowserOpener::ClearOpened();
  }
  void TearDown() override {
    engine::BrowserOpener::ClearOpened();
    MenuFixture::TearDown();
  }
  LinkButton& LoadLink(const std::string& address) {
    // The address is captured by value, so the scene builder does not depend on the caller's
    // string, which is often a temporary. The returned reference belongs to the active scene and
    // is good only until that scene goes.
    Load("Link", [address](engine::Scene& scene) {
      scene.CreateRoot("LinkButton").AddComponent<LinkButton>(address);
    });
    return *engine::SceneManager::Active()->FindComponent<LinkButton>();
  }
};

TEST_F(LinkButtonTest, OpensItsAddress) {
  LoadLink("https://example.org/more").Open();
  EXPECT_EQ(engine::BrowserOpener::Opened(), std::vector<std::string>{"https://example.org/more"});
}

TEST_F(LinkButtonTest, AnAddressThatCannotBeOpenedIsOnlyLogged) {
  LoadLink("file:///etc/passwd; rm -rf /").Open();
  EXPECT_TRUE(engine::BrowserOpener::Opened().empty());
  // This has to be an ASSERT: calling back() on an empty log would be undefined, so the test must
  // stop here if nothing was logged.
  ASSERT_FALSE(engine::Log::Lines().empty());
  EXPECT_EQ(engine::Log::Lines().back().level, engine::LogLevel::Warning);
  EXPECT_NE(engine::Log::Lines().back().text.find("could not open"), std::string::npos);
}

}  // namespace
}  // namespace test
