/*
 * Checks the garage's car selection by what it leaves behind: the active model, the stored index
 * and ownership, the panels shown and the events in the journal. Preferences and templates are
 * prepared before LoadGarage, since loading picks the first car from them. A journal that listens
 * before the load also records the load's own events, while one that starts afterwards holds just
 * those of the steps under test. A switch announces the car first and then whether the player is
 * choosing or has finished choosing.
 */
#include "src/menu/CarSelection.h"

#include "engine/Log.h"
#include "menu/GarageFixture.h"

namespace test {
namespace {

using engine::Preferences;

class CarSelectionTest : public GarageFixture {
 protected:
  // Matches every level except Info, so an error containing the text counts too.
  static bool HasWarning(const std::string& part) {
    for (const auto& line : engine::Log::Lines())
      if (line.level != engine::LogLevel::Info && line.text.find(part) != std::string::npos)
        return true;
    return false;
  }
};

TEST_F(CarSelectionTest, FirstStartOwnsAndShowsCarZero) {
  RegisterTestCars(PricedCars(3));
  journal.Listen();
  LoadGarage();
  // The default of -1 tells a missing key from a stored value, which matters for CarIndex, where
  // the expected value is 0.
  EXPECT_EQ(Preferences::GetInt("BoughtCar0", -1), 1);
  EXPECT_EQ(Preferences::GetInt("CarIndex", -1), 0);
  EXPECT_EQ(ActiveModels(), "100");
  EXPECT_EQ(journal.Only("SwitchingCar").size(), 1u);
  const std::vector<std::string> loading{"SwitchingCar:Car0", "EndChoosingCar"};
  // Only the first two entries are compared, so the order at the start of loading is fixed and
  // later events are left open.
  EXPECT_EQ(std::vector<std::string>(journal.entries.begin(), journal.entries.begin() + 2),
            loading);
  EXPECT_FALSE(Shown(Get("PricePanel")));
  EXPECT_TRUE(Shown(Get("BestText")));
}

TEST_F(CarSelectionTest, ShowroomModelsStandSilentAtTheAnchorOneAtATime) {
  RegisterTestCars(PricedCars(3));
  LoadGarage();
  ASSERT_EQ(Catalogue().Cars.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    engine::SceneObject& model = *Catalogue().Cars[i];
    EXPECT_EQ(model.Name(), "Car" + std::to_string(i));
    EXPECT_EQ(model.Parent(), &Get("CarsAnchor"));
    EXPECT_LT(glm::distance(model.GetTransform().Position(), engine::Vec3(3, 0, 4)), 1e-5f);
    EXPECT_FALSE(model.GetComponent<vehicle::EngineSound>()->Enabled());
  }
  Catalogue().SelectRight();
  Frames(2);
  EXPECT_EQ(ActiveModels(), "010");
  EXPECT_FALSE(Catalogue().Cars[1]->GetComponent<engine::AudioSource>()->IsPlaying());
  // The play count also catches a sound that started and had already stopped by the time IsPlaying
  // was asked.
  EXPECT_EQ(Catalogue().Cars[1]->GetComponent<engine::AudioSource>()->PlayCount(), 0);
}

TEST_F(CarSelectionTest, IndexesWrapWithoutModulo) {
  RegisterTestCars(PricedCars(5));
  Preferences::SetInt("CarIndex", 4);
  // All five cars are owned, so the stored index 4 survives loading and the first step really
  // starts from the last car.
  for (int i = 0; i < 5; ++i) Preferences::SetInt("BoughtCar" + std::to_string(i), 1);
  LoadGarage();
  struct Step {
    const char* what;
    std::function<void(CarSelection&)> act;
    int shown;
    int stored;
  };
  // The steps run in sequence on one garage, each from the state the previous one left. Any index
  // past the end becomes 0 and any below 0 becomes the last: 9 gives 0, where a remainder by 5
  // would give 4, and -3 gives 4, where a wrapped remainder would give 2. The unsaved steps change
  // the shown car but leave the 4 stored by "left from 0".
  const Step steps[] = {
      {"right from 4", [](CarSelection& c) { c.SelectRight(); }, 0, 0},
      {"left from 0", [](CarSelection& c) { c.SelectLeft(); }, 4, 4},
      {"9 unsaved", [](CarSelection& c) { c.SetCarIndex(9, false); }, 0, 4},
      {"-3 unsaved", [](CarSelection& c) { c.SetCarIndex(-3, false); }, 4, 4},
      {"2 saved", [](CarSelection& c) { c.SetCarIndex(2, true); }, 2, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(Catalogue());
    EXPECT_EQ(Catalogue().GetCarIndex(), step.shown);
    EXPECT_EQ(Preferences::GetInt("CarIndex"), step.stored);
    EXPECT_EQ(ActiveModels()[step.shown], '1');
    // The first and last '1' are at the same place only when exactly one model is active.
    EXPECT_EQ(ActiveModels().find('1'), ActiveModels().rfind('1'));
  }
  // A value written straight to the preferences reaches the selection through UpdateIndex.
  Preferences::SetInt("CarIndex", 3);
  Catalogue().UpdateIndex();
  EXPECT_EQ(Catalogue().GetCarIndex(), 3);
}

TEST_F(CarSelectionTest, OneCarCatalogueStaysOnItsCarAndAnnouncesItAgain) {
  RegisterTestCars(PricedCars(1));
  LoadGarage();
  journal.Listen();
  // With a single car both neighbours wrap back to index 0, and each step still sends the full
  // pair of events.
  Catalogue().SelectLeft();
  Catalogue().SelectRight();
  EXPECT_EQ(Catalogue().GetCarIndex(), 0);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"SwitchingCar:Car0", "EndChoosingCar",
                                                       "SwitchingCar:Car0", "EndChoosingCar"}));
}

TEST_F(CarSelectionTest, SteppingOntoACarNotOwnedEntersChoosingMode) {
  RegisterTestCars(PricedCars(3));
  LoadGarage();
  journal.Listen();
  Catalogue().SelectRight();
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"SwitchingCar:Car1", "ChoosingCar"}));
  // The index is stored even though the car is not owned, which is why loading has to check
  // ownership again.
  EXPECT_EQ(Preferences::GetInt("CarIndex"), 1);
  EXPECT_TRUE(Shown(Get("PricePanel")));
  EXPECT_EQ(Text("PriceText"), "100");
  EXPECT_FALSE(Shown(Get("BestText")));

  Catalogue().SelectLeft();
  EXPECT_FALSE(Shown(Get("PricePanel")));
  EXPECT_TRUE(Shown(Get("BestText")));
}

TEST_F(CarSelectionTest, OnlyTheValueOneMeansOwned) {
  RegisterTestCars(PricedCars(3));
  // A nonzero value other than 1 does not count as owned: the step onto car 1 enters choosing
  // mode, and the step onto car 2 ends it.
  Preferences::SetInt("BoughtCar1", 2);
  Preferences::SetInt("BoughtCar2", 1);
  LoadGarage();
  journal.Listen();
  Catalogue().SelectRight();
  Catalogue().SelectRight();
  EXPECT_EQ(journal.Only("ChoosingCar"), std::vector<std::string>{"ChoosingCar"});
  EXPECT_EQ(journal.entries.back(), "EndChoosingCar");
}

TEST_F(CarSelectionTest, TheFirstCarIsOwnedAgainAfterEveryLoad) {
  RegisterTestCars(PricedCars(2));
  Preferences::SetInt("BoughtCar0", 0);
  LoadGarage();
  EXPECT_EQ(Preferences::GetInt("BoughtCar0"), 1);
}

// Browsing stores the index of cars not owned, and a store can outlive cars that left
// the catalogue. Loading must neither hand the player such a car nor index past the end.
TEST_F(CarSelectionTest, SavedIndexOfNoOwnedCarFallsBackToCarZero) {
  struct Case {
    int stored;
    bool owned;
    bool warns;
  };
  // Five cars have indexes 0 to 4. Index 2 without ownership falls back to 0 silently, because the
  // car exists; index 5 falls back with a warning even though its BoughtCar key is 1, because
  // there is no such car.
  const Case cases[] = {
      {2, false, false}, {2, true, false}, {5, true, true}, {99, false, true}, {-1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("CarIndex " + std::to_string(c.stored) + (c.owned ? " owned" : " not owned"));
    // Each pass needs a clean start: old log lines would satisfy HasWarning, and an old BoughtCar
    // key would make a car owned. The new journal listens after the channels are reset and before
    // the load, so its first entry is the car chosen by loading.
    Preferences::ResetForTests();
    engine::Log::Clear();
    engine::Assets::Clear();
    RegisterTestCars(PricedCars(5));
    Preferences::SetInt("CarIndex", c.stored);
    if (c.owned) Preferences::SetInt("BoughtCar" + std::to_string(c.stored), 1);
    journal = Journal{};
    Korvane::ResetAllChannelsForTests();
    journal.Listen();
    LoadGarage();

    const int expected = (c.owned && c.stored >= 0 && c.stored < 5) ? c.stored : 0;
    EXPECT_EQ(Catalogue().GetCarIndex(), expected);
    // The fallback is also written back, so the stored index names an owned car again after
    // loading.
    EXPECT_EQ(Preferences::GetInt("CarIndex"), expected);
    EXPECT_EQ(ActiveModels()[expected], '1');
    EXPECT_EQ(journal.entries[0], "SwitchingCar:Car" + std::to_string(expected));
    EXPECT_TRUE(Get<engine::Button>("PlayButton").interactable);
    EXPECT_FALSE(Shown(Get("PricePanel")));
    EXPECT_EQ(HasWarning("names no car"), c.warns);
    engine::SceneManager::Unload();
  }
}

TEST_F(CarSelectionTest, EmptyCarFolderIsReportedAndTheGarageStillRuns) {
  LoadGarage("Test/Nothing/Here");
  Frames(3);
  const auto& lines = engine::Log::Lines();
  const bool reported = std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& line) {
    return line.level == engine::LogLevel::Error &&
           line.text.find("'Test/Nothing/Here' holds no CarData") != std::string::npos;
  });
  EXPECT_TRUE(reported);
  journal.Listen();
  Catalogue().SelectLeft();
  Catalogue().SelectRight();
  // Even a saving call must write nothing when the catalogue is empty, as the missing CarIndex key
  // confirms below.
  Catalogue().SetCarIndex(3, true);
  Click("BuyButton");  // hidden panel: nothing happens, and nothing may crash
  EXPECT_TRUE(journal.entries.empty());
  EXPECT_EQ(Catalogue().ShownCar(), nullptr);
  EXPECT_TRUE(Catalogue().Cars.empty());
  EXPECT_FALSE(Preferences::HasKey("CarIndex"));
}

TEST_F(CarSelectionTest, LoadingFinishedIsAnnouncedOnce) {
  RegisterTestCars(PricedCars(2));
  int heard = 0;
  Load("Probe", [&heard](engine::Scene& scene) {
    engine::SceneObject& anchor = scene.CreateRoot("CarsAnchor");
    // The listener is added while the scene is being built, right after the component is created.
    // An announcement made inside the constructor would come too early and leave the count at 0.
    anchor.AddComponent<CarSelection>(anchor, kTestCarsData).OnCarsLoaded.push_back([&heard] {
      ++heard;
    });
  });
  // The second frame gives a repeated announcement the chance to show up as a count of 2.
  Frames(2);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace test
