/*
 * Checks that CarSelectionOld turns the templates of a folder into models, keeps one of them
 * active and remembers the choice in the preferences. Each test sets up templates and preferences
 * first, because LoadSelector builds the scene and runs a frame, after which the models are
 * already chosen. Loading only reads the stored index, while steps write it.
 */
#include "src/menu/CarSelectionOld.h"

#include "menu/MenuFixture.h"

namespace test {
namespace {

using engine::Preferences;
using Korvane::Menu::CarSelectionOld;

class CarSelectionOldTest : public MenuFixture {
 protected:
  CarSelectionOld& LoadSelector(const std::string& folder = kTestCarsPrefabs) {
    Load("OldSelector", [folder](engine::Scene& scene) {
      engine::SceneObject& anchor = scene.CreateRoot("Anchor");
      anchor.GetTransform().SetPosition({1, 0, 3});
      anchor.AddComponent<CarSelectionOld>(anchor, folder);
    });
    Frames(1);
    return *engine::SceneManager::Active()->FindComponent<CarSelectionOld>();
  }
  // One character per model in CarModels order, so "001" checks both that there are three models
  // and that only the last is active.
  static std::string Pattern(const CarSelectionOld& selector) {
    std::string pattern;
    for (const auto* car : selector.CarModels()) pattern += car->ActiveSelf() ? '1' : '0';
    return pattern;
  }
};

TEST_F(CarSelectionOldTest, LoadsOnlyTemplatesWithACarControllerAndStoresNothing) {
  RegisterTestCars(PricedCars(3));
  // This template builds an object with no components, so accepting it would raise the model count
  // to four.
  engine::Assets::Add(kTestCarsPrefabs,
                      std::make_shared<engine::Template>("Car1a", [](engine::SceneObject&) {}));
  CarSelectionOld& selector = LoadSelector();
  ASSERT_EQ(selector.CarModels().size(), 3u);
  EXPECT_EQ(selector.CarModels()[1]->Name(), "Car1");
  EXPECT_EQ(selector.CarModels()[2]->Name(), "Car2");
  EXPECT_EQ(Pattern(selector), "100");
  for (const auto* car : selector.CarModels()) {
    EXPECT_LT(glm::distance(car->GetTransform().Position(), engine::Vec3(1, 0, 3)), 1e-5f);
    EXPECT_FALSE(car->GetComponent<vehicle::EngineSound>()->Enabled());
  }
  EXPECT_FALSE(Preferences::HasKey(CarSelectionOld::CarIndexKey));
}

TEST_F(CarSelectionOldTest, StepsWrapAndAreStored) {
  RegisterTestCars(PricedCars(3));
  Preferences::SetInt("CarIndex", 2);
  CarSelectionOld& selector = LoadSelector();
  EXPECT_EQ(Pattern(selector), "001");
  selector.SelectRight();
  EXPECT_EQ(Pattern(selector), "100");
  EXPECT_EQ(Preferences::GetInt("CarIndex"), 0);
  // Left from index 0 wraps to the last car, 2 of three.
  selector.SelectLeft();
  EXPECT_EQ(Pattern(selector), "001");
  EXPECT_EQ(Preferences::GetInt("CarIndex"), 2);
  selector.AdjustCarIndex(-1);
  EXPECT_EQ(selector.CarIndex(), 1);
  EXPECT_EQ(Preferences::GetInt("CarIndex"), 1);
}

TEST_F(CarSelectionOldTest, SavedIndexPastTheEndShowsTheFirstCar) {
  RegisterTestCars(PricedCars(2));
  // With two cars, wrapping 7 by remainder would give 1 and the pattern "01"; the expected "10"
  // shows that the selector falls back to index 0 instead.
  Preferences::SetInt("CarIndex", 7);
  CarSelectionOld& selector = LoadSelector();
  EXPECT_EQ(Pattern(selector), "10");
  EXPECT_EQ(Preferences::GetInt("CarIndex"), 7) << "loading stores nothing";
}

TEST_F(CarSelectionOldTest, EmptyFolderIsReportedAndStepsDoNothing) {
  CarSelectionOld& selector = LoadSelector("Test/Nothing/Here");
  EXPECT_TRUE(
      std::any_of(engine::Log::Lines().begin(), engine::Log::Lines().end(), [](const auto& line) {
        return line.level == engine::LogLevel::Error &&
               line.text.find("Test/Nothing/Here") != std::string::npos;
      }));
  // With no models there is no index to step to, so the key must stay absent.
  selector.SelectRight();
  selector.SelectLeft();
  EXPECT_FALSE(Preferences::HasKey("CarIndex"));
}

}  // namespace
}  // namespace test
