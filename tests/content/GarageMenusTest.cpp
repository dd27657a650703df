// The garage's menus as content builds them: every named control, the start-up state,
// and the bindings of the buttons.
#include "content/garage/GarageMenus.h"

#include "content/cars/Cars.h"
#include "content/common/Ui.h"
#include "core/SpineFixture.h"
#include "engine/Assets.h"
#include "engine/services/BrowserOpener.h"
#include "src/menu/CarSelection.h"
#include "src/scenes/SceneLoader.h"

namespace {

// Builds the garage menus over the real car catalogue and drives them by object name. A test sets
// the preferences it needs, calls LoadGarage, then clicks and reads through the helpers, which
// look in the active scene. The car assets and the list of opened addresses are shared by the
// whole process, so both are cleared before and after each test.
class GarageMenusTest : public test::SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    engine::Assets::Clear();
    content::RegisterCars();
    // Clicks on the link are recorded instead of starting a browser on the machine that runs the
    // tests.
    engine::BrowserOpener::SetRecordOnly(true);
    engine::BrowserOpener::ClearOpened();
  }
  void TearDown() override {
    SpineFixture::TearDown();
    engine::Assets::Clear();
    engine::BrowserOpener::ClearOpened();
  }
  // Preferences that a test relies on have to be set before this call, because the menus take up
  // their start-up state while they are built and in the first frame.
  void LoadGarage() {
    Load("GarageMenus", [](engine::Scene& scene) {
      engine::SceneObject& canvas = content::AddCanvas(scene);
      scene.CreateRoot("SceneLoader").AddComponent<Korvane::Scenes::SceneLoader>();
      content::BuildGarageMenus(scene, canvas);
    });
    Frames(1);
  }
  // Throws on an unknown name, so a misspelt one fails the test with that name in the message
  // instead of crashing on a null pointer. Hidden objects are found as well, which lets the tests
  // ask about closed windows.
  engine::SceneObject& Get(const std::string& name) {
    engine::SceneObject* found = engine::SceneManager::Active()->Find(name);
    if (!found) throw std::runtime_error("no single object named " + name);
    return *found;
  }
  // Counts hidden parents too: a control whose own flag is on is still not shown while its window
  // is closed. A wrong name throws in Get, so it can't pass as hidden.
  bool Shown(const std::string& name) { return Get(name).ActiveInHierarchy(); }
  // The named object must carry the Label itself; a label on one of its children is not looked
  // for.
  std::string Text(const std::string& name) {
    return Get(name).GetComponent<engine::Label>()->text;
  }
  // Calls the button's component directly, so the tests depend on neither pointer positions nor
  // the layout of the canvas.
  void Click(const std::string& name) { Get(name).GetComponent<engine::Button>()->Click(); }
};

TEST_F(GarageMenusTest, EveryNamedControlExistsOnce) {
  LoadGarage();
  const char* names[] = {"CurrencyText",
                         "PriceText",
                         "BuyButton",
                         "BestText",
                         "CarStatsDisplay",
                         "ConfirmPurchasePopUp",
                         "ConfirmPurchaseButton",
                         "ConfrimPurchaseCancelButton",
                         "NotEnoughMoneyPopup",
                         "NotEnoughMoneyCancelButton",
                         "NotEnoughMoneyShowAdButton",
                         "PlayButton",
                         "Downbar",
                         "LinkButton",
                         "TypeOfRaceWindow",
                         "LeftArrow",
                         "RightArrow",
                         "PricePanel",
                         "SpeedSlider",
                         "HandlingSlider",
                         "OffroadSlider",
                         "PurchaseQuestion",
                         "CustomisationButton",
                         "UpgradeMenuButton",
                         "CareerProgress",
                         "LevelsProgress",
                         "LevelsButton",
                         "FreeModeButton",
                         "TypeOfRaceBackButton",
                         "CustomisationWindow",
                         "UpgradeWindow",
                         "CarsAnchor",
                         "Currency",
                         "LevelsCount",
                         "MainMenu",
                         "CustomisationBackButton",
                         "UpgradeBackButton",
                         "PaintTab",
                         "RimsTab",
                         "GlassTab",
                         "StanceTab",
                         "NeonTab",
                         "PaintWindow",
                         "RimsWindow",
                         "GlassWindow",
                         "StanceWindow",
                         "NeonWindow",
                         "PaintBackButton",
                         "RimsBackButton",
                         "GlassBackButton",
                         "StanceBackButton",
                         "NeonBackButton",
                         "UpgradeButtons"};
  // Looks up all matches instead of the first, so a second object of the same name is caught as
  // well as a missing one.
  for (const char* name : names)
    EXPECT_EQ(engine::SceneManager::Active()->FindAll(name).size(), 1u) << name;
  EXPECT_EQ(Get("PriceText").Parent(), &Get("PricePanel"));
  // The order of the children matters here, not just their names: child 0 must be Car0 and child 5
  // must be Car5.
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(Get("CarsAnchor").Children()[i]->Name(), "Car" + std::to_string(i));
}

// No preference is set beforehand, so the values read below are those that the menus write or fall
// back to on a first start.
TEST_F(GarageMenusTest, FirstStartShowsTheFreeCarOwned) {
  LoadGarage();
  EXPECT_EQ(engine::Preferences::GetInt("BoughtCar0"), 1);
  // Index 0 is a real car, so the fallback is -1 to tell a saved 0 from nothing saved.
  EXPECT_EQ(engine::Preferences::GetInt("CarIndex", -1), 0);
  EXPECT_TRUE(Shown("Car0"));
  EXPECT_FALSE(Shown("Car1"));
  EXPECT_EQ(Text("CurrencyText"), "0");
  EXPECT_FALSE(Shown("PricePanel"));
  EXPECT_TRUE(Shown("BestText"));
  EXPECT_TRUE(Shown("PlayButton"));
  EXPECT_TRUE(Shown("CustomisationButton"));
  for (const char* hidden : {"TypeOfRaceWindow", "ConfirmPurchasePopUp", "NotEnoughMoneyPopup",
                             "CustomisationWindow", "UpgradeWindow"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  // The slider holds the top speed as the catalogue gives it, not a share of some maximum.
  EXPECT_EQ(Get("SpeedSlider").GetComponent<engine::Slider>()->Value(),
            content::kCarSpecs[0].topSpeed);
  EXPECT_EQ(Text("LevelsProgress"), "0/20");
  EXPECT_EQ(Text("LevelsCount"), "0");
}

// The counter sits before the race-type window, so it hears the progress announced when
// the window is created.
TEST_F(GarageMenusTest, CareerBadgeHearsTheProgress) {
  // Three of the twenty levels are done, and 3 / 20 gives the 15 per cent expected in both labels,
  // once without and once with the sign.
  for (int level : {0, 1, 2}) engine::Preferences::SetInt("Completed" + std::to_string(level), 1);
  LoadGarage();
  EXPECT_EQ(Text("LevelsCount"), "15");
  EXPECT_EQ(Text("CareerProgress"), "15%");
}

TEST_F(GarageMenusTest, BrowsingAndBuyingThroughTheButtons) {
  // Exactly the price of the second car: the purchase must succeed with nothing to spare and leave
  // a balance of 0, which the last part of the test then relies on.
  engine::Preferences::SetInt("Dollars", content::kCarSpecs[1].price);
  LoadGarage();
  Click("RightArrow");
  EXPECT_TRUE(Shown("Car1"));
  EXPECT_TRUE(Shown("PricePanel"));
  EXPECT_EQ(Text("PriceText"), std::to_string(content::kCarSpecs[1].price));
  // Buying takes two steps; this click just opens the question, and the money is spent on
  // confirming.
  Click("BuyButton");
  ASSERT_TRUE(Shown("ConfirmPurchasePopUp"));
  Click("ConfirmPurchaseButton");
  EXPECT_EQ(engine::Preferences::GetInt("BoughtCar1"), 1);
  EXPECT_EQ(Text("CurrencyText"), "0");
  EXPECT_FALSE(Shown("PricePanel"));

  // From Car1 the first click leads to Car0 and the second passes the start of the list to Car5.
  Click("LeftArrow");
  Click("LeftArrow");  // wraps to the last car
  EXPECT_TRUE(Shown("Car5"));
  EXPECT_TRUE(Shown("PricePanel"));
  Click("BuyButton");
  // The balance is 0 by now, so confirming must swap the question for the refusal instead of
  // leaving both open.
  Click("ConfirmPurchaseButton");
  EXPECT_TRUE(Shown("NotEnoughMoneyPopup"));
  EXPECT_FALSE(Shown("ConfirmPurchasePopUp"));
  Click("NotEnoughMoneyCancelButton");
  EXPECT_FALSE(Shown("NotEnoughMoneyPopup"));
}

TEST_F(GarageMenusTest, RaceTypeWindowOpensClosesAndStartsFreeDriving) {
  LoadGarage();
  Click("PlayButton");
  EXPECT_TRUE(Shown("TypeOfRaceWindow"));
  // Opening the window takes the play button and the bottom bar away, and the back button must
  // bring both back.
  EXPECT_FALSE(Shown("PlayButton"));
  EXPECT_FALSE(Shown("Downbar"));
  Click("TypeOfRaceBackButton");
  EXPECT_FALSE(Shown("TypeOfRaceWindow"));
  EXPECT_TRUE(Shown("PlayButton"));
  EXPECT_TRUE(Shown("Downbar"));

  Click("PlayButton");
  // Choosing the career closes the window just as the back button does, so it has to be opened
  // again for the next choice.
  Click("LevelsButton");
  EXPECT_FALSE(Shown("TypeOfRaceWindow"));
  EXPECT_TRUE(Shown("PlayButton"));

  Click("PlayButton");
  Click("FreeModeButton");
  // This is the entry that the city scene's own test sets to get free driving, so the two have to
  // agree on the key and the value.
  EXPECT_EQ(engine::Preferences::GetText("CurrentScene"), "City");
}

TEST_F(GarageMenusTest, TuningWindowsOpenAndCloseThroughTheirButtons) {
  LoadGarage();
  Click("CustomisationButton");
  EXPECT_TRUE(Shown("CustomisationWindow"));
  EXPECT_FALSE(Shown("MainMenu"));
  // The balance must stay in view while tuning, so its label can't be placed under MainMenu, which
  // is hidden here.
  EXPECT_TRUE(Shown("CurrencyText"));
  Click("RimsTab");
  EXPECT_TRUE(Shown("RimsWindow"));
  // A tab's window replaces the row of tabs, and its back button leads to the tabs, not straight
  // to the main menu.
  EXPECT_FALSE(Shown("CustomisationTabs"));
  Click("RimsBackButton");
  EXPECT_FALSE(Shown("RimsWindow"));
  EXPECT_TRUE(Shown("CustomisationTabs"));
  Click("CustomisationBackButton");
  EXPECT_FALSE(Shown("CustomisationWindow"));
  EXPECT_TRUE(Shown("MainMenu"));

  Click("UpgradeMenuButton");
  EXPECT_TRUE(Shown("UpgradeWindow"));
  EXPECT_FALSE(Shown("MainMenu"));
  Click("UpgradeBackButton");
  EXPECT_FALSE(Shown("UpgradeWindow"));
  EXPECT_TRUE(Shown("MainMenu"));
}

TEST_F(GarageMenusTest, LinkButtonOpensTheConfiguredAddress) {
  LoadGarage();
  Click("LinkButton");
  // The whole list is compared, so a click that opened the address twice would fail too.
  EXPECT_EQ(engine::BrowserOpener::Opened(), std::vector<std::string>{content::kLinkButtonAddress});
}

}  // namespace
